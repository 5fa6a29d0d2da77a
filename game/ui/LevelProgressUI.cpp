/*
 * Moves the bar's fill a little each frame toward the progress it polls from the manager, while
 * the manager's change event separately restarts a white flash that fades out. Start fetches the
 * manager and subscribes once.
 */
#include "game/ui/LevelProgressUI.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/level/TimedModeProgressManager.h"

namespace game {

void LevelProgressUI::Start() {
    progressManager = TimedModeProgressManager::Instance();
    // Disabled before it subscribes, so without a bar or a manager nothing flashes either.
    if (!progressBar || !progressManager) {
        SetEnabled(false);
        return;
    }
    progressBar->FillAmount = 0;
    progressManager->OnProgressChanged.Subscribe(*this, [this](float) { Flash(); });
}

// Never past the share reached, at most (1 - smoothness) of the bar a second.
void LevelProgressUI::Update() {
    engine::Image* bar = progressBar.Get();
    TimedModeProgressManager* progress = progressManager.Get();
    if (!bar || !progress) return;
    // With smoothness 0.5 and a frame of 0.02 s the step is 0.01; a bar at 0.300 with its target
    // at 0.305 stops at 0.305.
    float step = (1 - smoothness) * engine::Time::DeltaTime();
    float target = progress->Progress();
    bar->FillAmount = bar->FillAmount < target ? std::min(target, bar->FillAmount + step)
                                               : std::max(target, bar->FillAmount - step);
}

void LevelProgressUI::Flash() {
    engine::Image* flash = flashImage.Get();
    if (!flash) {
        engine::Log::Warning("No flash image assigned. Flash will not work.");
        return;
    }
    // An earlier fade still running would go on writing its lower alpha over the new flash.
    flashTweener.Kill();
    flash->Color = {1, 1, 1, 1};
    engine::ObjectRef<engine::Image> target = flashImage;
    flashTweener =
        engine::Tweens::To<float>(*this, 1.0f, 0.0f, flashFadeDuration, [target](float a) {
            if (target) target->Color.a = a;
        });
}

}  // namespace game
