#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class Vehicle;
class VehicleAnimation;

// Plays the vehicle's parts' animations as it starts, stops and dies.
class VehicleAnimationHandler : public engine::Component {
public:
    void Start() override;

private:
    Vehicle* vehicle = nullptr;
    std::vector<VehicleAnimation*> animations;
};

}  // namespace game
