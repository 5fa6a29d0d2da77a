/*
 * Compares the player's timed stars or endless score with what a level needs; reaching the exact
 * amount is enough. Each total is initialized before it is read, since the endless one is 0 until
 * loaded.
 */
#include "game/save/LevelUnlockedChecker.h"

#include "game/save/EndlessModeLevelSave.h"
#include "game/save/TimedModeLevelSave.h"

namespace game {

bool LevelUnlockedChecker::LevelUnlockedInTimedMode(int levelIndex) {
    TimedModeLevelSave::Initialize();
    return TimedModeLevelSave::TotalStars() >= GetStarsNeededToUnlockLevelTimedMode(levelIndex);
}

bool LevelUnlockedChecker::LevelUnlockedInEndlessMode(int levelIndex) {
    EndlessModeLevelSave::Initialize();
    return EndlessModeLevelSave::TotalScore() >= GetScoreNeededToUnlockLevelEndlessMode(levelIndex);
}

// Enough progress in either mode opens the level.
bool LevelUnlockedChecker::LevelUnlocked(int levelIndex) {
    return LevelUnlockedInTimedMode(levelIndex) || LevelUnlockedInEndlessMode(levelIndex);
}

// A mode other than Timed is judged by the endless score.
bool LevelUnlockedChecker::LevelUnlocked(int levelIndex, GameMode gameMode) {
    return gameMode == GameMode::Timed ? LevelUnlockedInTimedMode(levelIndex)
                                       : LevelUnlockedInEndlessMode(levelIndex);
}

}  // namespace game
