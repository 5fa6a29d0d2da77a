#pragma once

#include <string>

#include "game/core/GameMode.h"

namespace game {

// The cloud key of a level's record: "level1" … "level30", "Endless-level1" … in the
// endless mode, one for each of SceneLoader::kLevelCount levels.
class LevelSaveCode {
public:
    static std::string GetSaveCode(int levelIndex, GameMode mode);
    static std::string GetSaveCode(int levelIndex);
    static std::string GetSaveCodeForTimedMode(int levelIndex);
    static std::string GetSaveCodeForEndlessMode(int levelIndex);
};

}  // namespace game
