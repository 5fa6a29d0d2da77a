/*
 * Polls the test and, once it holds, marks the wait finished before running its action.
 */
#include "game/core/While.h"

namespace game {

void While::Tick() {
    if (!Active || !Running) return;
    if (FinishTest && FinishTest()) {
        Running = false;
        Finished = true;
        if (OnFinish) OnFinish();
    }
}

}  // namespace game
