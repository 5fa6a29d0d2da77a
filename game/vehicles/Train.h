#pragma once

#include <memory>

#include "engine/scene/Event.h"
#include "game/vehicles/CarriageSettings.h"
#include "game/vehicles/TrainCarriageManager.h"
#include "game/vehicles/Vehicle.h"

namespace game {

// An engine followed by carriages. The root does not move: the engine is a child
// with its own movement and body, and the carriages, made on the first frame, are
// further children. Every part drives itself along the same tracks.
class Train : public Vehicle {
public:
    CarriageSettings carriageSettings;

    ~Train() override;

    engine::Vec2 Position() const override;
    engine::Vec2 ForwardDirection() const override;
    engine::Vec2 FrontPosition() const override;
    Direction MovementDirection() const override;
    void SetMovementDirection(Direction direction) override;
    void UpdateSpeed(float speed) override;
    void UpdateAcceleration(float acceleration) override;
    void ToggleMovement() override;
    void StartMoving() override;
    void StopMoving() override;
    // Counts only before the first frame, when the carriages are made.
    void UpdateCarriageCount(int count);

    TrainCarriageManager* CarriageManager() const { return carriageManager.get(); }
    VehicleMovement* FrontCarriage() const { return movement; }
    engine::SceneObject* EngineObject() const;
    // Loop-backs stop once the level is over; a scene without a level never ends.
    bool LevelActive() const;

    engine::Event<> OnCarriageManagerInitialized;
    engine::Event<> OnCarriageAdded;

    void Awake() override;
    void Start() override;

protected:
    void LoopBackToStart();

private:
    std::unique_ptr<TrainCarriageManager> carriageManager;
};

}  // namespace game
