#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "game/services/RemoteGenericData.h"

namespace game {

// The remotely tunable values in use, built on first use from the cache or the
// defaults, each with the bounds that keep the game sound.
class RemoteConfigData {
public:
    // Unlocked levels before the first rating prompt, and further ones before the second.
    static RemoteLongData& RateUsFirst() { return Values().rateUsFirst; }
    static RemoteLongData& RateUsFrequency() { return Values().rateUsFrequency; }
    // The endless mode's speed cap, passengers to reach it, passengers per speed rise.
    static RemoteDoubleData& EndlessMaxSpeed() { return Values().endlessMaxSpeed; }
    static RemoteDoubleData& EndlessPassengerToMaxSpeed() {
        return Values().endlessPassengerToMaxSpeed;
    }
    static RemoteLongData& EndlessPassengerToIncreaseSpeed() {
        return Values().endlessPassengerToIncreaseSpeed;
    }

    // Once per run: fetched values replace these as soon as a fetch completes.
    static void Init();
    static bool Initialized() { return initialized; }
    // Every value with its key, default, bounds and where it came from.
    static nlohmann::ordered_json Dump();
    static void Reset();

private:
    struct Set {
        RemoteLongData rateUsFirst{"Rate_Us_First", 5, 1, 90};
        RemoteLongData rateUsFrequency{"Rate_Us_Frequency", 10, 1, 90};
        RemoteDoubleData endlessMaxSpeed{"Endless_Max_Speed", 8, 0.5, 100};
        RemoteDoubleData endlessPassengerToMaxSpeed{"Endless_Passenger_To_Max", 400, 1, 1e6};
        // A step count of 0 would divide by zero; one past 32 bits would truncate.
        RemoteLongData endlessPassengerToIncreaseSpeed{"Endless_Passenger_To_IncreaseSpeed", 5, 1,
                                                       2147483647};
    };
    static Set& Values();
    static void RefreshData();
    static void PushEndlessValues();

    static inline bool initialized = false;
    static inline std::unique_ptr<Set> values;
};

}  // namespace game
