/*
 * Counts the levels that have at least one, two and three stars and completes the matching
 * achievement once a count reaches LevelCount. The count is made at the start, for stars already
 * earned, and again whenever a star changes.
 */
#include "game/services/LevelCompletedAchievementWatcher.h"

#include "game/save/TimedModeLevelSave.h"
#include "game/services/AchievementsManager.h"

namespace game {

void LevelCompletedAchievementWatcher::Start() {
    if (!IsActiveInstance()) return;
    TimedModeLevelSave::Initialize();
    CountAndCheck();
    TimedModeLevelSave::OnLevelStarChanged().Subscribe(*this, [this] { CountAndCheck(); });
}

void LevelCompletedAchievementWatcher::CountAndCheck() {
    oneStar = twoStar = threeStar = 0;
    for (int level = 0; level < TimedModeLevelSave::GetStarsArrayLength(); ++level) {
        int stars = TimedModeLevelSave::GetStarForLevel(level);
        // Each comparison adds 0 or 1, so a level with three stars counts in all three totals and
        // one with two stars in the first two.
        oneStar += stars >= 1;
        twoStar += stars >= 2;
        threeStar += stars >= 3;
    }
    // Without levels there is nothing to complete.
    if (LevelCount <= 0) return;
    if (oneStar >= LevelCount)
        AchievementsManager::CompletedAchievement(AchievementsManager::kGameCompleted1Star);
    if (twoStar >= LevelCount)
        AchievementsManager::CompletedAchievement(AchievementsManager::kGameCompleted2Star);
    if (threeStar >= LevelCount)
        AchievementsManager::CompletedAchievement(AchievementsManager::kGameCompleted3Star);
}

}  // namespace game
