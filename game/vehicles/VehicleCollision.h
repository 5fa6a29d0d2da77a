#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
}

namespace game {

class Vehicle;
class VehicleMovement;

// Two vehicles touching are both wrecked: they stop, turn solid, throw debris of
// both colours between them and report their death, each exactly once.
class VehicleCollision : public engine::Component {
public:
    engine::Collider2D* collider = nullptr;

    Vehicle* GetVehicle() const { return vehicle; }

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider2D& other) override;

    virtual void Explode(VehicleCollision& otherVehicle);
    virtual void TurnOffVehicle();

protected:
    virtual Vehicle* FindVehicle() const;
    void SpawnDebrisEffect(VehicleCollision& otherVehicle);

    Vehicle* vehicle = nullptr;
    VehicleMovement* movement = nullptr;
};

}  // namespace game
