/*
 * Declares the crash counter with its thresholds, 1, 10 and 25, its save key and a total that
 * other code can read but not set; loading and level ends change it privately.
 */
#pragma once

#include "game/core/LevelResult.h"
#include "game/services/AchievementWatcherBase.h"

namespace game {

// Levels ended by a crash; every endless run ends so.
class TrainCrashAchievementWatcher : public AchievementWatcherBase<TrainCrashAchievementWatcher> {
public:
    static constexpr int kCrashCount1 = 1;
    static constexpr int kCrashCount2 = 10;
    static constexpr int kCrashCount3 = 25;
    static constexpr const char* kSaveCode = "trainCrashed";

    int TotalTrainCrashed() const { return total; }

    void Start() override;

private:
    void Retrieve();
    void LevelOver(LevelResult result);
    void Check() const;

    int total = 0;
};

}  // namespace game
