#pragma once

#include "game/vehicles/VehicleLayerChanger.h"

namespace game {

// On each part of a train: takes the train's settings on its first frame.
class TrainPartLayerChanger : public VehicleLayerChanger {
public:
    void Start() override;
};

}  // namespace game
