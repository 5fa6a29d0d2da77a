#include "game/vehicles/VehicleCollision.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/core/BasicSpawner.h"
#include "game/core/LevelState.h"
#include "game/core/SpawnManager.h"
#include "game/passengers/GameColorType.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

// Found when created, not on the first frame: a contact can begin before that.
void VehicleCollision::Awake() {
    vehicle = FindVehicle();
    movement = Object().GetComponent<VehicleMovement>();
    if (!collider) collider = Object().GetComponent<engine::Collider2D>();
    // Parts of one vehicle never crash into each other (below), so they need no contact.
    if (collider && vehicle) collider->group = vehicle;
}

Vehicle* VehicleCollision::FindVehicle() const {
    return Object().GetComponent<Vehicle>();
}

void VehicleCollision::Start() {
    if (LevelState* level = LevelState::Instance())
        level->OnLevelOver.Subscribe(*this, [this](LevelResult) { SetEnabled(false); });
}

// Two parts of one train never crash into each other.
void VehicleCollision::OnTriggerEnter(engine::Collider2D& other) {
    if (!Enabled()) return;
    auto* them = other.Object().GetComponent<VehicleCollision>();
    if (!them || !them->Enabled() || them->vehicle == vehicle) return;
    Explode(*them);
    them->Explode(*this);
}

void VehicleCollision::Explode(VehicleCollision& other) {
    SpawnDebrisEffect(other);
    TurnOffVehicle();
}

void VehicleCollision::TurnOffVehicle() {
    SetEnabled(false);
    if (collider) collider->SetTrigger(false);
    if (vehicle) vehicle->VehicleDead();
    if (movement) movement->StopForGood();
}

// Debris of both colours at the midpoint.
void VehicleCollision::SpawnDebrisEffect(VehicleCollision& other) {
    const engine::TemplateBase* debris = BasicSpawner::DebrisTemplate();
    if (!debris) return;
    engine::Vec3 at = (Object().transform.Position() + other.Object().transform.Position()) * 0.5f;
    engine::SceneObject& copy =
        SpawnManager::SpawnObject(*debris, at, engine::Quat::Identity(), nullptr);
    auto* mine = Object().GetComponentInParent<GameColorType>();
    auto* theirs = other.Object().GetComponentInParent<GameColorType>();
    if (auto* particles = copy.GetComponent<engine::ParticleSystem>()) {
        particles->startColor = mine ? mine->MyColor() : GameColorType::DefaultColor();
        particles->endColor = theirs ? theirs->MyColor() : GameColorType::DefaultColor();
        particles->endColor.a = 0;
        particles->Emit(particles->maxParticles);
    }
    SpawnManager::DespawnAsDeclared(copy, 2);
}

}  // namespace game
