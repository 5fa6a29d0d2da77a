#pragma once

#include "engine/scene/Component.h"

namespace game {

// Once a train's last carriage is full, stations of its colour stop coming back.
class TrainStationSpawnStopper : public engine::Component {
public:
    void Awake() override;

private:
    void Block();
};

}  // namespace game
