#pragma once

#include "engine/scene/Component.h"

namespace game {

class Vehicle;

// Removes a vehicle when it reaches the end of its level track, for vehicles that pass
// through instead of looping.
class DestroyOnPathEnd : public engine::Component {
public:
    void Start() override;

private:
    Vehicle* vehicle = nullptr;
};

}  // namespace game
