/*
 * Declares the watcher that keeps three star totals and compares them with a level count that can
 * be changed.
 */
#pragma once

#include "game/level/SceneLoader.h"
#include "game/services/AchievementWatcherBase.h"

namespace game {

// Levels whose best star count reaches 1, 2 and 3.
class LevelCompletedAchievementWatcher
    : public AchievementWatcherBase<LevelCompletedAchievementWatcher> {
public:
    // The number of levels each total must reach; zero or less turns the achievements off.
    int LevelCount = SceneLoader::kLevelCount;

    int OneStarLevels() const { return oneStar; }
    int TwoStarLevels() const { return twoStar; }
    int ThreeStarLevels() const { return threeStar; }

    void Start() override;

private:
    void CountAndCheck();

    // The totals are nested: oneStar >= twoStar >= threeStar.
    int oneStar = 0;
    int twoStar = 0;
    int threeStar = 0;
};

}  // namespace game
