/*
 * Stores the numbers that set the endless mode's climb, replacing an unusable span or step with
 * its default.
 */
#include "game/level/EndlessSpeedSettings.h"

#include <limits>

namespace game {

void EndlessSpeedSettings::Set(double maxSpeed, double passengersToMaxSpeed,
                               int64_t increaseSpeedPerPassengerCount) {
    current.MaxSpeed = static_cast<float>(maxSpeed);
    // A NaN also fails this comparison and gets the default.
    current.PassengersToMaxSpeed = passengersToMaxSpeed > 0
                                       ? static_cast<float>(passengersToMaxSpeed)
                                       : kDefaultPassengersToMaxSpeed;
    // The range is tested on the 64-bit value, before the cast could cut it: 7 stays 7, while 0 or
    // 5000000000 gives 5.
    current.IncreaseSpeedPerPassengerCount =
        increaseSpeedPerPassengerCount >= 1 &&
                increaseSpeedPerPassengerCount <= std::numeric_limits<int>::max()
            ? static_cast<int>(increaseSpeedPerPassengerCount)
            : kDefaultIncreaseSpeedPerPassengerCount;
}

}  // namespace game
