#include "game/level/SceneChange.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/core/LevelState.h"

namespace game {

// A change leaves the level first, as home does: nothing may end it (no crash,
// timeout, save or score screen) under the overlay. A paused game runs again so that
// the overlay's own timing moves on.
bool SceneChange::Begin() {
    if (pending) {
        engine::Log::Info(kRefusal);
        return false;
    }
    pending = true;
    engine::Time::SetTimeScale(1);
    if (LevelState* level = LevelState::Instance()) level->LeavingLevel();
    return true;
}

}  // namespace game
