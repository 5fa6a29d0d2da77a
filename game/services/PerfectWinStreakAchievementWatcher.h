/*
 * Declares the timed mode's streak counter with its steps, 3, 5 and 10, and the key it is saved
 * under. Other code can read the streak, while loading and level ends change it through private
 * methods.
 */
#pragma once

#include "game/core/LevelResult.h"
#include "game/services/AchievementWatcherBase.h"

namespace game {

// Timed levels won with three stars in a row.
class PerfectWinStreakAchievementWatcher
    : public AchievementWatcherBase<PerfectWinStreakAchievementWatcher> {
public:
    static constexpr int kFirstWinStreak = 3;
    static constexpr int kSecondWinStreak = 5;
    static constexpr int kThirdWinStreak = 10;
    static constexpr const char* kWinStreakSaveCode = "winStreak";

    int CurrentWinStreak() const { return streak; }

    void Start() override;

private:
    void Retrieve();
    void LevelOver(LevelResult result);
    void Store();
    void Check() const;

    int streak = 0;
};

}  // namespace game
