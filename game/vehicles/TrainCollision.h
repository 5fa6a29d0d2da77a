#pragma once

#include "game/vehicles/VehicleCollision.h"

namespace game {

// On every part of a train: the whole train is wrecked at once.
class TrainCollision : public VehicleCollision {
public:
    void Explode(VehicleCollision& otherVehicle) override;
    void TurnOffVehicle() override;

protected:
    Vehicle* FindVehicle() const override;
};

}  // namespace game
