#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/vehicles/ITappable.h"

namespace game {

// Tells a tap from a drag for a touch that began on the vehicle: moving 35 pixels is
// a drag; lifting, or holding still for 0.25 s, is a tap.
class VehicleInputHandler : public engine::Component, public ITappable {
public:
    // Physical pixels of the window at its size, so on a high-density screen the
    // finger travels the same distance on the glass as on any other.
    static constexpr float kMinDistanceForDrag = 35;
    static constexpr float kTapHoldSeconds = 0.25f;

    void OnTapDown() override;
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }
    void TurnInactive() { active = false; }

    engine::Event<> OnTap;
    engine::Event<> OnDrag;

    void Start() override;
    void Update() override;

private:
    bool active = true;
    bool tappedOnVehicle = false;
    float tappedDuration = 0;
    engine::Vec2 tapInitialPosition;
};

}  // namespace game
