#pragma once

#include <cstdint>

namespace game {

// How the endless mode speeds trains up. The remote values push fetched numbers in
// through Set; a manager takes the values current when it is created.
struct EndlessSpeedSettings {
    static constexpr float kDefaultMaxSpeed = 8;
    static constexpr float kDefaultPassengersToMaxSpeed = 400;
    static constexpr int kDefaultIncreaseSpeedPerPassengerCount = 5;

    float MaxSpeed = kDefaultMaxSpeed;
    float PassengersToMaxSpeed = kDefaultPassengersToMaxSpeed;
    int IncreaseSpeedPerPassengerCount = kDefaultIncreaseSpeedPerPassengerCount;

    static const EndlessSpeedSettings& Current() { return current; }
    // Remote numbers are outside data: a step count below 1 or beyond int, or a
    // passenger span that is not above 0, would divide by zero or truncate, so each
    // falls back to its default.
    static void Set(double maxSpeed, double passengersToMaxSpeed,
                    int64_t increaseSpeedPerPassengerCount);
    static void Reset() { current = {}; }

private:
    static EndlessSpeedSettings current;
};

inline EndlessSpeedSettings EndlessSpeedSettings::current;

}  // namespace game
