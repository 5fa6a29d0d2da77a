/*
 * Declares a watcher that holds one running total of passengers and three rising thresholds, 100,
 * 1000 and 5000. Outside code can read the total but not set it, and it reads 0 until a value is
 * loaded or added.
 */
#pragma once

#include "game/core/LevelResult.h"
#include "game/services/AchievementWatcherBase.h"

namespace game {

// Passengers collected in all levels and modes.
class PassengerCollectedAchievementWatcher
    : public AchievementWatcherBase<PassengerCollectedAchievementWatcher> {
public:
    static constexpr int kPassengerCount1 = 100;
    static constexpr int kPassengerCount2 = 1000;
    static constexpr int kPassengerCount3 = 5000;
    static constexpr const char* kSaveCode = "passengerCollected";

    int TotalPassengerCollected() const { return total; }

    void Start() override;

private:
    void Retrieve();
    void LevelOver(LevelResult result);
    void Add(int passengers);
    void Check() const;

    int total = 0;
};

}  // namespace game
