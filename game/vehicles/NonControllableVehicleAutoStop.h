#pragma once

#include "game/vehicles/VehicleAutoStop.h"

namespace game {

// For vehicles the player cannot steer: they never stop by themselves during play,
// only once the level is over.
class NonControllableVehicleAutoStop : public VehicleAutoStop {
public:
    void Start() override;

protected:
    void AddDeactivateEvents() override;
};

}  // namespace game
