#pragma once

#include "engine/scene/Component.h"

namespace game {

class Vehicle;

// A tap stops or starts the vehicle; one left standing too long sets off by itself.
class VehicleTapHandler : public engine::Component {
public:
    static constexpr float kAngryThreshold = 5.65f;

    bool IsAngry() const { return isAngry; }

    void Start() override;
    void Update() override;

private:
    Vehicle* vehicle = nullptr;
    float time = 0;
    bool isAngry = false;
};

}  // namespace game
