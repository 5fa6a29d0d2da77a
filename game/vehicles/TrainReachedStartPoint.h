#pragma once

#include "game/vehicles/VehicleReachedStartPoint.h"

namespace game {

// The same for a train, watching its engine.
class TrainReachedStartPoint : public VehicleReachedStartPoint {
protected:
    VehicleMovement* FindMovement() override;
};

}  // namespace game
