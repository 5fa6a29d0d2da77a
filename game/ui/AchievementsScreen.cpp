/*
 * Builds a screen that lists how far each achievement has come. The component is added to the
 * canvas object itself, so destroying that object closes the screen and takes the component along.
 * Awake wires the close button and fills the rows once; they are a snapshot of the counters at
 * that moment.
 */
#include "game/ui/AchievementsScreen.h"

#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayoutFile.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/LocalizedUi.h"
#include "game/services/AchievementsManager.h"
#include "game/ui/ClickOnBackPress.h"

namespace game {

// A broken layout is logged and nothing opens.
void AchievementsScreen::Open() {
    if (Instance()) return;
    std::string error;
    std::optional<engine::UiLayoutData> layout =
        engine::UiLayoutFile::Load(engine::UiLayoutFile::Shipped("achievements"), error);
    std::optional<engine::AnimatorLibrary> animations;
    // Skipped when the layout failed, so the one test below covers both loads.
    if (layout) animations = engine::AnimatorFile::Load(engine::AnimatorFile::Shipped(), error);
    if (!animations) {
        engine::Log::Error(error);
        return;
    }
    engine::Canvas& canvas = engine::UiBuilder::Build(*layout, *animations);
    // Refresh looks for LocalizedText on the status rows, so this comes before adding the
    // component whose Awake leads there.
    LocalizedUi::Attach(canvas);
    instance = &canvas.Object().AddComponent<AchievementsScreen>();
}

void AchievementsScreen::Awake() {
    auto* root = Object().GetComponent<engine::RectTransform>();
    // Refresh uses the root without a test of its own and relies on this return.
    if (!root) return;
    if (auto* close = root->Find<engine::Button>("achievements_close")) {
        close->OnClick.Subscribe(*this, [this] { engine::SceneObject::Destroy(Object()); });
        close->Object().AddComponent<ClickOnBackPress>();  // Esc closes it
    }
    Refresh();
}

void AchievementsScreen::Refresh() {
    auto* root = Object().GetComponent<engine::RectTransform>();
    std::vector<AchievementProgress> progress = AchievementsManager::Progress(
        AchievementsManager::CurrentCounters(), AchievementsManager::Unlocked());
    // The position in the list picks the row: entry 0 fills achievement_progress_0 and
    // achievement_status_0. The layout must number its rows in the order Progress returns them; an
    // entry whose widgets are not found is skipped.
    for (size_t i = 0; i < progress.size(); ++i) {
        std::string row = std::to_string(i);
        if (auto* count = root->Find<engine::Label>("achievement_progress_" + row))
            count->Text =
                std::to_string(progress[i].current) + " / " + std::to_string(progress[i].target);
        engine::RectTransform* status = root->Find("achievement_status_" + row);
        if (auto* text = status ? status->Object().GetComponent<LocalizedText>() : nullptr)
            text->SetLocalizationKey(progress[i].unlocked ? "achievements.unlocked"
                                                          : "achievements.locked");
    }
}

}  // namespace game
