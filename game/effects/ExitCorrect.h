#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Vehicle;

// The mark at the end a vehicle's new route will leave by. Requests are counted: the
// same vehicle may ask twice and must withdraw twice. A vehicle that is gone withdraws.
class ExitCorrect : public engine::Component {
public:
    void Play(Vehicle& sender);
    void Stop(Vehicle& sender);
    size_t Requests() const { return requestedVehicles.size(); }

    void Awake() override;
    void Update() override;

private:
    void UpdateColor();
    void Emptied();

    engine::Animator* animator = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    std::vector<engine::ObjectRef<Vehicle>> requestedVehicles;
};

}  // namespace game
