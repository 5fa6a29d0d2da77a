#pragma once

#include <vector>

#include "engine/math/Vec3.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class Passenger;

// Lays a station's row out along its track and makes its passengers.
class StationPassengerSpawner {
public:
    float DistanceBetweenPassengers = 0.6f;
    std::vector<engine::Vec3> LocalSpawnPositions;
    std::vector<engine::ObjectRef<Passenger>> PassengersList;

    void Resize(int count);
};

}  // namespace game
