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
    // An endless run's score, taken once when the run ends: the endless mode's
    // passengers count here, not at the level's end.
    static void EndlessRunScored(int score);

    void Start() override;

private:
    void Retrieve();
    void LevelOver(LevelResult result);
    void Add(int passengers);
    void Check() const;

    int total = 0;
};

}  // namespace game
