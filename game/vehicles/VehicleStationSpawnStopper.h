#pragma once

#include "engine/scene/Component.h"

namespace game {

// On a vehicle with a carrier of its own: once it is full, stations of its colour
// stop coming back.
class VehicleStationSpawnStopper : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
