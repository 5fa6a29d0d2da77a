/*
 * Builds record keys in one place; the shorter overloads only supply the mode. Indices count from
 * 0 and keys from 1, so index 4 gives "level5" or "Endless-level5". A changed format would no
 * longer match stored records.
 */
#include "game/save/LevelSaveCode.h"

#include "game/level/GameModeManager.h"

namespace game {

std::string LevelSaveCode::GetSaveCode(int levelIndex, GameMode mode) {
    std::string code = "level" + std::to_string(levelIndex + 1);
    return mode == GameMode::Endless ? "Endless-" + code : code;
}

std::string LevelSaveCode::GetSaveCode(int levelIndex) {
    return GetSaveCode(levelIndex, GameModeManager::CurrentGameMode());
}

std::string LevelSaveCode::GetSaveCodeForTimedMode(int levelIndex) {
    return GetSaveCode(levelIndex, GameMode::Timed);
}

std::string LevelSaveCode::GetSaveCodeForEndlessMode(int levelIndex) {
    return GetSaveCode(levelIndex, GameMode::Endless);
}

}  // namespace game
