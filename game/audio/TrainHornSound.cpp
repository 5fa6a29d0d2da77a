/*
 * Sounds the horn at once, after `Delay`, or after a running level transition plus that delay.
 */
#include "game/audio/TrainHornSound.h"

#include "game/core/WaitForClassExtension.h"
#include "game/level/LevelTransition.h"

namespace game {

void TrainHornSound::Start() {
    if (PlayAfterLevelTransition && LevelTransition::LevelTransitionActive()) {
        transitionEnded = LevelTransition::OnTransitionEnded().Subscribe(*this, [this] {
            // Dropped on the first end, so a later transition does not sound the horn again.
            LevelTransition::OnTransitionEnded().Unsubscribe(transitionEnded);
            DelayedPlay();
        });
        return;
    }
    DelayedPlay();
}

void TrainHornSound::DelayedPlay() {
    if (Delay <= 0)
        Play();
    else
        WaitForClassExtension::WaitFor(Object(), Delay, [this] { Play(); });
}

}  // namespace game
