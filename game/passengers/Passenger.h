/*
 * Ties a pooled passenger to its station and carrier through object references and callbacks.
 * Boarding and fading out both clear the two callbacks before despawning, so whoever spawns a
 * passenger must set them again for each use.
 */
#pragma once

#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/ISpawnable.h"
#include "game/passengers/ColorType.h"

namespace game {

class GameColorType;
class MoveToTarget;
class Station;
class VehiclePassengerCarrier;

// One waiting passenger: it boards a carriage of its colour that calls it, and dies
// under any vehicle that stays on it for a fifth of a second.
class Passenger : public engine::Component, public ISpawnable {
public:
    static constexpr float kDieTimeThreshold = 0.2f;
    static constexpr float kFadeSeconds = 2;

    engine::SpriteRenderer* sprite = nullptr;
    engine::SpriteRenderer* symbol = nullptr;  // the colour's shape
    // Both layers apply to sprite and symbol alike. This one is read in OnEnable, so a later
    // change shows only at the next enabling.
    int OnStationLayer = 0;
    int OnBoardLayer = 0;

    SpawnType Spawning() const override { return SpawnType::Pooled; }

    void SetColor(ColorType type);
    void GetOnVehicle(VehiclePassengerCarrier* carrier);
    void FadeAndDespawn();
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }
    Station* AtStation() const;
    void SetAtStation(Station* station);

    // Called when a boarding flight ends; a death drops it without calling it.
    std::function<void()> OnLeftStation;
    // Called at the start of Die, while the passenger is still active.
    std::function<void(Passenger*)> OnDead;

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider2D& other) override;
    void OnTriggerStay(engine::Collider2D& other) override;

private:
    GameColorType* Color();
    void LeaveStation();
    void Die();
    static engine::Routine Fade(engine::ObjectRef<Passenger> self);

    MoveToTarget* mover = nullptr;
    engine::ObjectRef<GameColorType> color;
    engine::ObjectRef<Station> atStation;
    bool active = true;
    // Seconds spent under a vehicle, restarted by each trigger entry while active.
    float collisionTime = 0;
    engine::SubscriptionId fadeSubscription = 0;
};

}  // namespace game
