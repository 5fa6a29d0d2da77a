#pragma once

#include "game/core/GameMode.h"

namespace game {

// A level opens with one star per level before it, or 200 summed endless points per level.
class LevelUnlockedChecker {
public:
    static constexpr int kEndlessScoreNeededPerLevel = 200;

    static bool LevelUnlockedInTimedMode(int levelIndex);
    static bool LevelUnlockedInEndlessMode(int levelIndex);
    static bool LevelUnlocked(int levelIndex);
    static bool LevelUnlocked(int levelIndex, GameMode gameMode);
    static int GetStarsNeededToUnlockLevelTimedMode(int levelIndex) { return levelIndex; }
    static int GetScoreNeededToUnlockLevelEndlessMode(int levelIndex) {
        return levelIndex * kEndlessScoreNeededPerLevel;
    }
};

}  // namespace game
