/*
 * Takes a passenger from waiting to despawning along one of two paths. Boarding starts in
 * GetOnVehicle, flies with MoveToTarget and ends in LeaveStation. Dying starts when OnTriggerStay
 * has gathered enough contact time; Die then greys the passenger, and the station's next
 * OnStationEmpty starts the fade. Both paths clear `active`, which keeps one from starting during
 * the other, and OnEnable sets it again for pooled reuse.
 */
#include "game/passengers/Passenger.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/SpawnManager.h"
#include "game/passengers/GameColorType.h"
#include "game/passengers/MoveToTarget.h"
#include "game/passengers/Station.h"
#include "game/passengers/VehiclePassengerCarrier.h"

namespace game {

Station* Passenger::AtStation() const {
    return atStation.Get();
}
void Passenger::SetAtStation(Station* station) {
    atStation = station;
}

void Passenger::Awake() {
    mover = Object().GetComponent<MoveToTarget>();
}

void Passenger::OnEnable() {
    active = true;
    collisionTime = 0;
    // Undoes the boarding layer and the faded alpha left by an earlier use; the rest of the tint
    // is up to SetColor.
    for (engine::SpriteRenderer* s : {sprite, symbol}) {
        if (!s) continue;
        s->sortingLayer = OnStationLayer;
        s->tint.a = 1;
    }
}

// Kept once found: every search of every carrier near a passenger asks for it.
GameColorType* Passenger::Color() {
    if (!color) color = Object().GetComponent<GameColorType>();
    return color.Get();
}

void Passenger::SetColor(ColorType type) {
    GameColorType* mine = Color();
    if (!mine) color = mine = &Object().AddComponent<GameColorType>();
    mine->SetColor(type);
    if (sprite) sprite->tint = ColorOf(type);
    if (symbol) symbol->art = std::string(SymbolArtOf(type));
}

void Passenger::GetOnVehicle(VehiclePassengerCarrier* carrier) {
    if (!Object().ActiveSelf() || !active || !carrier || !mover) return;
    if (!GameColorType::Match(Color(), carrier->GetColorType())) return;
    // The carrier may be gone when the flight ends. The boarding is then not reported, but the
    // passenger still leaves.
    engine::ObjectRef<VehiclePassengerCarrier> boarding(carrier);
    mover->StartMoving(carrier->Object());
    mover->OnComplete.Subscribe(*this, [this, boarding] {
        if (VehiclePassengerCarrier* c = boarding.Get()) c->PassengerBoardedOnVehicle(this);
        LeaveStation();
    });
    for (engine::SpriteRenderer* s : {sprite, symbol})
        if (s) s->sortingLayer = OnBoardLayer;
    // From here no other carrier can call this passenger, and a vehicle touching it in flight
    // cannot kill it.
    active = false;
}

void Passenger::LeaveStation() {
    if (OnLeftStation) OnLeftStation();
    OnLeftStation = nullptr;
    OnDead = nullptr;
    SpawnManager::Despawn(this);
}

void Passenger::OnTriggerEnter(engine::Collider2D&) {
    if (active) collisionTime = 0;
}

void Passenger::OnTriggerStay(engine::Collider2D& other) {
    if (!active || !other.Object().CompareTag("Vehicle")) return;
    // Tested before the step is added: with steps of 0.1 s, two calls reach 0.2 and the third one
    // kills.
    if (collisionTime >= kDieTimeThreshold) {
        Die();
        return;
    }
    collisionTime += engine::Time::FixedDeltaTime();
}

// The station hears of the death first, so a death that empties it is faded by its
// next emptying, not this one.
void Passenger::Die() {
    Station* station = atStation.Get();
    if (OnDead) OnDead(this);
    if (station)
        fadeSubscription = station->OnStationEmpty.Subscribe(*this, [this] { FadeAndDespawn(); });
    Object().SetParent(nullptr, true);
    active = false;
    if (sprite) sprite->tint = {0.35f, 0.35f, 0.35f, sprite->tint.a};
}

void Passenger::FadeAndDespawn() {
    // Without this, a later emptying of the station would start another fade on the same object.
    if (Station* station = atStation.Get()) station->OnStationEmpty.Unsubscribe(fadeSubscription);
    engine::Routines::Start(Object(), Fade(this));
}

// Holds a reference and tests it again after every wait, since the passenger may vanish between
// frames. Alpha falls linearly: 0.75 after half a second, 0.5 after one.
engine::Routine Passenger::Fade(engine::ObjectRef<Passenger> self) {
    for (float t = 0; self && t < kFadeSeconds; t += engine::Time::DeltaTime()) {
        if (self->sprite) self->sprite->tint.a = 1 - t / kFadeSeconds;
        if (self->symbol) self->symbol->tint.a = 1 - t / kFadeSeconds;
        co_await engine::wait::NextFrame();
    }
    if (Passenger* passenger = self.Get()) {
        passenger->OnLeftStation = nullptr;
        passenger->OnDead = nullptr;
        SpawnManager::Despawn(passenger);
    }
}

}  // namespace game
