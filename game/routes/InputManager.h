#pragma once

#include <optional>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Event.h"
#include "game/core/Singleton.h"

namespace game {

class Vehicle;

// The one place a level reads the player's pointer. A touch goes to the nearest
// touchable vehicle, unless it landed on the interface, which sees the pointer first;
// input is off while paused and after any crash (the level manager switches it off).
class InputManager : public Singleton<InputManager> {
public:
    float vehicleTapRadius = 1;
    float pathSnapRadius = 1;

    float PathSnapRadius() const { return pathSnapRadius; }
    bool ReceiveInput() const { return receiveInput; }
    void SetReceiveInput(bool value) { receiveInput = value; }
    engine::Vec2 InputPosition() const { return inputPosition; }
    engine::Vec3 InputWorldPosition() const;
    void VehicleDragStarted(Vehicle& vehicle);
    // A route aimed with the keys or a controller: the world point stands in for the
    // finger, held down until released, so the drag's rules decide the route.
    void SteerAim(engine::Vec2 world) { steeredAim = world; }
    void ReleaseAim() { steeredAim.reset(); }
    // The finger, or a steered aim, is down.
    bool AimHeld() const;

    engine::Event<engine::Vec2> OnTapDown;
    engine::Event<engine::Vec2> OnTapUp;
    engine::Event<engine::Vec2, Vehicle*> OnAnyVehicleDrag;

    void Start() override;
    void Update() override;

private:
    void SendTapDownToNearestVehicle();

    bool receiveInput = true;
    engine::Vec2 inputPosition;
    std::optional<engine::Vec2> steeredAim;
};

}  // namespace game
