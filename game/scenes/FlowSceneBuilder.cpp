/*
 * Builds the screens around the levels from shipped layouts and attaches the components that run
 * them. BuildScreen does the shared work of reading, building, localizing and adding sounds, and
 * returns null on failure. The other methods still create their managing components then, only
 * without a screen to use.
 */
#include "game/scenes/FlowSceneBuilder.h"

#include <optional>

#include "engine/anim/AnimatorFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayoutFile.h"
#include "game/audio/UiSounds.h"
#include "game/core/GameDebug.h"
#include "game/level/LevelTransition.h"
#include "game/level/LoadingBar.h"
#include "game/level/QuickLevelTransition.h"
#include "game/localization/LocalizedUi.h"
#include "game/scenes/Initializer.h"
#include "game/scenes/Level0Manager.h"
#include "game/scenes/LogoScreen.h"
#include "game/services/PrivacyPolicy.h"
#include "game/ui/ClickOnBackPress.h"

namespace game {

// Both files are read before anything is built, so a failure leaves no half-made screen behind.
engine::Canvas* FlowSceneBuilder::BuildScreen(const std::string& name,
                                              engine::SceneObject* parent) {
    std::string error;
    std::optional<engine::UiLayoutData> layout =
        engine::UiLayoutFile::Load(engine::UiLayoutFile::Shipped(name), error);
    std::optional<engine::AnimatorLibrary> animations;
    // Skipped when the layout failed, so `error` still holds the layout's reason when it is shown.
    if (layout) animations = engine::AnimatorFile::Load(engine::AnimatorFile::Shipped(), error);
    if (!layout || !animations) {
        GameDebug::ShowCustomError(error);
        return nullptr;
    }
    engine::Canvas& canvas = engine::UiBuilder::Build(*layout, *animations, parent);
    LocalizedUi::Attach(canvas);
    UiSounds::Attach(canvas.Object());
    return &canvas;
}

void FlowSceneBuilder::BuildPreload() {
    engine::SceneObject::Create("Initializer").AddComponent<Initializer>();
    auto& manager = engine::SceneObject::Create("Level0Manager").AddComponent<Level0Manager>();
    // Without a notice the manager is given no policy, and its Start then goes straight to the
    // main menu.
    if (engine::Canvas* notice = BuildScreen("privacy")) {
        auto& policy = notice->Object().AddComponent<PrivacyPolicy>();
        policy.Use(*notice);
        manager.Use(policy);
        // Backing out of the notice is declining it.
        auto* root = notice->Object().GetComponent<engine::RectTransform>();
        // The button is optional: a layout without it still shows the notice, just with no answer
        // to the back press.
        if (engine::RectTransform* decline = root->Find("privacy_decline"))
            decline->Object().AddComponent<ClickOnBackPress>();
    }
}

void FlowSceneBuilder::BuildLogo() {
    auto& logo = engine::SceneObject::Create("LogoScreen").AddComponent<LogoScreen>();
    if (engine::Canvas* screen = BuildScreen("logo")) logo.Use(*screen);
}

// Built only once: a copy would show for a frame before it could hide.
void FlowSceneBuilder::AddTransitions() {
    // Each transition is checked on its own, so one that is missing is built even if the other
    // exists.
    if (!LevelTransition::Instance()) {
        engine::SceneObject& host = engine::SceneObject::Create("LevelTransition");
        // The overlay is built under the host, which also carries the transition, so the two
        // belong to one object tree.
        engine::Canvas* overlay = BuildScreen("transition", &host);
        if (overlay)
            if (auto* fill = overlay->Object().GetComponent<engine::RectTransform>()->Find(
                    "loading_bar_fill"))
                fill->Object().AddComponent<LoadingBar>();
        // Added even when the overlay failed; only the call to Use depends on it.
        auto& transition = host.AddComponent<LevelTransition>();
        if (overlay) transition.Use(*overlay);
    }
    if (!QuickLevelTransition::Instance()) {
        engine::SceneObject& host = engine::SceneObject::Create("QuickLevelTransition");
        engine::Canvas* overlay = BuildScreen("quick_transition", &host);
        auto& quick = host.AddComponent<QuickLevelTransition>();
        if (overlay) quick.Use(*overlay);
    }
}

}  // namespace game
