/*
 * Keeps a running total of passengers across levels and completes achievements as it passes three
 * thresholds. The total is read from the save at the start and after each cloud load, and grows by
 * the score of each level that ends. Both paths finish in Check.
 */
#include "game/services/PassengerCollectedAchievementWatcher.h"

#include <string>

#include "game/core/GameDebug.h"
#include "game/level/EndlessModeLevelManager.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelManager.h"
#include "game/level/TimedModeProgressManager.h"
#include "game/services/AchievementsManager.h"

namespace game {

void PassengerCollectedAchievementWatcher::Start() {
    if (!IsActiveInstance()) return;
    Retrieve();
    // A cloud load may bring another total, so the one in memory is replaced, not added to.
    SaveManager::OnCloudSaveFileLoaded().Subscribe(*this, [this] { Retrieve(); });
    // The result is passed on but not used: a failed level's passengers count too.
    LevelManager::OnLevelOverPersistent().Subscribe(*this, [this](LevelResult r) { LevelOver(r); });
}

void PassengerCollectedAchievementWatcher::Retrieve() {
    total = SaveManager::Load(kSaveCode, MergePolicy::Highest);
    GameDebug::Log("Passenger Collected = " + std::to_string(total));
    Check();
}

void PassengerCollectedAchievementWatcher::LevelOver(LevelResult) {
    // The endless score stops at the run's end, so it is read once here.
    if (GameModeManager::CurrentGameMode() == GameMode::Endless) {
        EndlessModeLevelManager* endless = EndlessModeLevelManager::Instance();
        Add(endless ? endless->Score() : 0);
        return;
    }
    TimedModeProgressManager* progress = TimedModeProgressManager::Instance();
    Add(progress ? progress->Score() : 0);
}

void PassengerCollectedAchievementWatcher::Add(int passengers) {
    // An empty run changes nothing, so it is neither saved nor checked.
    if (passengers <= 0) return;
    total += passengers;
    SaveCounter(kSaveCode, total, MergePolicy::Highest);
    Check();
}

void PassengerCollectedAchievementWatcher::Check() const {
    // The tests are independent, so a total that jumps past several thresholds completes them all
    // in one call. A threshold already passed is reported again at every check.
    if (total >= kPassengerCount1)
        AchievementsManager::CompletedAchievement(AchievementsManager::kCollectPassenger1);
    if (total >= kPassengerCount2)
        AchievementsManager::CompletedAchievement(AchievementsManager::kCollectPassenger2);
    if (total >= kPassengerCount3)
        AchievementsManager::CompletedAchievement(AchievementsManager::kCollectPassenger3);
}

}  // namespace game
