/*
 * Plays the bar's animation on request and notes when a state of its animator has ended.
 */
#include "game/level/LoadingBar.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"

namespace game {

void LoadingBar::Awake() {
    animator = Object().GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.Get()) {
        a->Clock = engine::TweenClock::Real;
        a->OnStateEnded.Subscribe(*this, [this](const std::string&) { AnimationFinished(); });
    }
}

void LoadingBar::PlayOnce() {
    // Cleared before the trigger, so the flag speaks of this run and not the last.
    animationCompleted = false;
    if (engine::Animator* a = animator.Get()) a->SetTrigger(kPlayTrigger);
}

}  // namespace game
