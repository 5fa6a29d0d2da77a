#pragma once

#include "engine/scene/Component.h"
#include "game/vehicles/ITappable.h"

namespace game {

class VehicleInputHandler;

// On each part of a train: a touch on any part is a touch on the train.
class TrainPartsInputHandler : public engine::Component, public ITappable {
public:
    void OnTapDown() override;

private:
    VehicleInputHandler* trainInputHandler = nullptr;
};

}  // namespace game
