/*
 * Shows a hint once per object name. Start claims the name and waits out a running level
 * transition, Update then counts down initialWait, and Show stops the clock and mutes the sound
 * until Hide restores both.
 */
#include "game/ui/ShowHint.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/level/LevelTransition.h"

namespace game {

bool ShowHint::MayShow(const std::string& hint) {
    auto found = displayHintDict.find(hint);
    return found == displayHintDict.end() || found->second;
}

void ShowHint::Awake() {
    if (closeButton) closeButton->OnClick.Subscribe(*this, [this] { Hide(); });
    if (hintMessage) hintMessage->SetActive(false);
}

void ShowHint::Start() {
    const std::string& id = Object().Name();
    if (!MayShow(id)) return;
    // Claimed before it shows, so a hint whose level is left during the wait counts as used.
    displayHintDict[id] = false;
    if (LevelTransition::LevelTransitionActive()) {
        transitionWait = LevelTransition::OnTransitionEnded().Subscribe(*this, [this] {
            waiting = true;
            LevelTransition::OnTransitionEnded().Unsubscribe(transitionWait);
        });
        return;
    }
    waiting = true;
}

// Waits in real time: the game clock may be stopped by then.
void ShowHint::Update() {
    if (!waiting || Shown()) return;
    // With frames of 0.02 s and a wait of 0.05, the hint shows on the third frame, at 0.06.
    waited += engine::Time::UnscaledDeltaTime();
    if (waited < initialWait) return;
    waiting = false;
    Show();
}

void ShowHint::Show() {
    // A second pass would store 0 as timeScaleBefore, and Hide would then leave the game stopped.
    if (Shown()) return;
    PopupScreenBase::Show();
    if (hintMessage) hintMessage->SetActive(true);
    timeScaleBefore = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
    SoundManager::SetTemporarilyMuted(true);
}

// A level left with the hint open must not stay hushed.
void ShowHint::OnDestroy() {
    if (Shown()) SoundManager::SetTemporarilyMuted(false);
    PopupScreenBase::OnDestroy();
}

void ShowHint::Hide() {
    // Read before the base class hides the popup; hiding a hint that never showed must not touch
    // the clock or the mute.
    bool wasShown = Shown();
    PopupScreenBase::Hide();
    if (hintMessage) hintMessage->SetActive(false);
    if (!wasShown) return;
    engine::Time::SetTimeScale(timeScaleBefore);
    SoundManager::SetTemporarilyMuted(false);
}

}  // namespace game
