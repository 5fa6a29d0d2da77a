/*
 * Counts levels that end in a crash and reports achievements at 1, 10 and 25. Start loads the
 * saved total and listens for cloud loads and level ends; a counted crash is saved at once and
 * then checked. Counting only raises the total, which is why the highest copy wins the merge.
 */
#include "game/services/TrainCrashAchievementWatcher.h"

#include <string>

#include "game/core/GameDebug.h"
#include "game/level/GameModeManager.h"
#include "game/level/LevelManager.h"
#include "game/services/AchievementsManager.h"

namespace game {

void TrainCrashAchievementWatcher::Start() {
    if (!IsActiveInstance()) return;
    Retrieve();
    SaveManager::OnCloudSaveFileLoaded().Subscribe(*this, [this] { Retrieve(); });
    LevelManager::OnLevelOverPersistent().Subscribe(*this, [this](LevelResult r) { LevelOver(r); });
}

void TrainCrashAchievementWatcher::Retrieve() {
    total = SaveManager::Load(kSaveCode, MergePolicy::Highest);
    GameDebug::Log("Crashed Trains = " + std::to_string(total));
    Check();
}

// The endless mode delivers its crash as a success.
void TrainCrashAchievementWatcher::LevelOver(LevelResult result) {
    // Both conditions must hold to skip: outside the endless mode only a crash counts, inside it
    // any result does.
    if (result != LevelResult::Crashed && GameModeManager::CurrentGameMode() != GameMode::Endless)
        return;
    ++total;
    SaveCounter(kSaveCode, total, MergePolicy::Highest);
    Check();
}

void TrainCrashAchievementWatcher::Check() const {
    // Separate tests, not else-if: a loaded total of 12 completes the first two tiers together.
    if (total >= kCrashCount1)
        AchievementsManager::CompletedAchievement(AchievementsManager::kCrashTrain1);
    if (total >= kCrashCount2)
        AchievementsManager::CompletedAchievement(AchievementsManager::kCrashTrain2);
    if (total >= kCrashCount3)
        AchievementsManager::CompletedAchievement(AchievementsManager::kCrashTrain3);
}

}  // namespace game
