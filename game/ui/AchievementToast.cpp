/*
 * Shows unlocked achievements one at a time as a fading note. Create builds the canvas and a
 * separate host for the component, and keeps both across scene loads. The service's unlock event
 * starts a note at once when none is up, otherwise the id waits in a queue. Update drives the fade
 * and, when a note has run out, takes the next id or switches the canvas off. An empty showing
 * string is the idle state that the event handler and Update both test.
 */
#include "game/ui/AchievementToast.h"

#include <algorithm>
#include <optional>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayoutFile.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/LocalizedUi.h"
#include "game/services/SDKManager.h"

namespace game {

// A broken layout is logged and the run goes on without toasts.
void AchievementToast::Create() {
    if (Instance()) return;
    std::string error;
    std::optional<engine::UiLayoutData> layout =
        engine::UiLayoutFile::Load(engine::UiLayoutFile::Shipped("achievement_toast"), error);
    std::optional<engine::AnimatorLibrary> animations;
    // Runs only after the layout loaded, so an empty animations below means that either load
    // failed.
    if (layout) animations = engine::AnimatorFile::Load(engine::AnimatorFile::Shipped(), error);
    if (!animations) {
        engine::Log::Error(error);
        return;
    }
    engine::Canvas& built = engine::UiBuilder::Build(*layout, *animations);
    built.Notice = true;
    LocalizedUi::Attach(built);
    engine::SceneManager::DontDestroyOnLoad(built.Object());
    // The component gets its own object because the canvas object is switched off between notes;
    // the host stays active.
    engine::SceneObject& host = engine::SceneObject::Create("AchievementToast");
    engine::SceneManager::DontDestroyOnLoad(host);
    AchievementToast& toast = host.AddComponent<AchievementToast>();
    toast.Use(built);
    instance = &toast;
}

// Out of the way (not drawn, not listed) until there is something to show.
void AchievementToast::Use(engine::Canvas& built) {
    canvas = &built;
    auto* root = built.Object().GetComponent<engine::RectTransform>();
    if (root) {
        group = root->Find<engine::CanvasGroup>("toast_group");
        if (auto* label = root->Find("toast_name"))
            name = label->Object().GetComponent<LocalizedText>();
    }
    built.Object().SetActive(false);
}

void AchievementToast::Awake() {
    if (GameService* service = SDKManager::Service())
        service->OnAchievementUnlocked.Subscribe(*this, [this](const std::string& id) {
            if (showing.empty())
                Show(id);
            else
                waiting.push_back(id);
        });
}

void AchievementToast::Show(const std::string& id) {
    showing = id;
    shownFor = 0;
    if (canvas) canvas->Object().SetActive(true);
    if (name) name->SetLocalizationKey("achievement." + id + ".name");
}

// Real time: the score screen may pause the game, the note still comes and goes.
void AchievementToast::Update() {
    if (showing.empty()) return;
    shownFor += engine::Time::UnscaledDeltaTime();
    float fadeOutAt = kFadeSeconds + kShownSeconds;
    // The smallest value wins. With fades of 0.25 and a hold of 3, alpha is 0.5 at 0.125, capped
    // at 1 in the middle, and (3.5 - 3.375) / 0.25 = 0.5 again at 3.375.
    float alpha = std::min(
        {1.0f, shownFor / kFadeSeconds, (fadeOutAt + kFadeSeconds - shownFor) / kFadeSeconds});
    // The last frame usually lands past 3.5, where the third value is negative.
    if (group) group->Alpha = std::max(alpha, 0.0f);
    if (shownFor < fadeOutAt + kFadeSeconds) return;
    showing.clear();
    if (waiting.empty()) {
        if (canvas) canvas->Object().SetActive(false);
        return;
    }
    // Show takes the id by reference to the queue's front, so the pop has to come after it.
    Show(waiting.front());
    waiting.pop_front();
}

}  // namespace game
