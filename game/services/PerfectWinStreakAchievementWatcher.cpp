/*
 * Counts three-star wins in a row in the timed mode and reports an achievement at 3, 5 and 10.
 * Start loads the saved streak, then listens for cloud loads and level ends; a timed level's end
 * raises or clears the streak and saves it at once. Levels in other modes leave it untouched.
 */
#include "game/services/PerfectWinStreakAchievementWatcher.h"

#include <string>

#include "game/core/GameDebug.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelManager.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/services/AchievementsManager.h"

namespace game {

void PerfectWinStreakAchievementWatcher::Start() {
    if (!IsActiveInstance()) return;
    Retrieve();
    // A cloud load can bring another streak, so it is read again; otherwise the next level would
    // count on from the old one.
    SaveManager::OnCloudSaveFileLoaded().Subscribe(*this, [this] { Retrieve(); });
    LevelManager::OnLevelOverPersistent().Subscribe(*this, [this](LevelResult r) { LevelOver(r); });
}

void PerfectWinStreakAchievementWatcher::Retrieve() {
    streak = SaveManager::Load(kWinStreakSaveCode, MergePolicy::Latest);
    GameDebug::Log("Win Streak = " + std::to_string(streak));
    // A loaded streak that stands exactly on a step reports that step again.
    Check();
}

void PerfectWinStreakAchievementWatcher::LevelOver(LevelResult result) {
    if (GameModeManager::CurrentGameMode() != GameMode::Timed) return;
    if (result != LevelResult::Success) {
        streak = 0;
        Store();
        return;
    }
    TimedModeProgressManager* progress = TimedModeProgressManager::Instance();
    if (!progress) return;
    if (progress->StarCount() == 3) {
        ++streak;
        Store();
        Check();
    } else {
        // A win short of three stars ends the run too: at 4, a two-star win stores 0.
        streak = 0;
        Store();
    }
}

// The streak is the one counter that goes down, so the latest value wins the merge.
void PerfectWinStreakAchievementWatcher::Store() {
    SaveCounter(kWinStreakSaveCode, streak, MergePolicy::Latest);
}

// Only at the exact steps: a longer streak has reported its tier already.
void PerfectWinStreakAchievementWatcher::Check() const {
    if (streak == kFirstWinStreak)
        AchievementsManager::CompletedAchievement(AchievementsManager::kWinStreak1);
    else if (streak == kSecondWinStreak)
        AchievementsManager::CompletedAchievement(AchievementsManager::kWinStreak2);
    else if (streak == kThirdWinStreak)
        AchievementsManager::CompletedAchievement(AchievementsManager::kWinStreak3);
}

}  // namespace game
