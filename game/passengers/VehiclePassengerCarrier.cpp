/*
 * Counts passengers aboard one carriage and runs a repeating search for more. Init starts the
 * timer, each tick calls the passengers in range while there is room, and a passenger that arrives
 * reports back through PassengerBoardedOnVehicle, which raises the count and tests for full.
 */
#include "game/passengers/VehiclePassengerCarrier.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/core/SlowUpdate.h"
#include "game/passengers/GameColorType.h"
#include "game/passengers/Passenger.h"

namespace game {

void VehiclePassengerCarrier::SetMaxPassenger(int value) {
    maxPassenger = value;
    passengerOnBoard = std::min(passengerOnBoard, value);
    CheckIfMaxPassengerBoarded();
}

// Copies settings only; the passengers aboard, the colour and the running search stay as they are.
void VehiclePassengerCarrier::CopyProperties(const VehiclePassengerCarrier& from) {
    maxPassenger = from.maxPassenger;
    PassengerMask = from.PassengerMask;
    SearchRadius = from.SearchRadius;
}

void VehiclePassengerCarrier::Init(GameColorType* color) {
    passengerOnBoard = 0;
    colorType = color;
    if (!color || color->colorType == ColorType::None) return;
    // Ends an earlier search first, so that a second Init does not leave two timers running.
    Deactivate();
    update = &SlowUpdate::Call(
        Object(), [this] { DelayedUpdate(); }, DelayedUpdatedWait);
}

void VehiclePassengerCarrier::Deactivate() {
    if (!update) return;
    update->Stop();
    engine::SceneObject::Destroy(*update);
    update = nullptr;
}

void VehiclePassengerCarrier::DelayedUpdate() {
    // A full carrier skips the search but keeps its timer, so raising the capacity is enough to
    // resume it.
    if (passengerOnBoard < maxPassenger) SearchForPassengers();
}

void VehiclePassengerCarrier::SearchForPassengers() {
    engine::Vec2 at = Object().transform.Position().XY();
    int count = engine::Physics2D::OverlapCircle(at, SearchRadius, PassengerMask, found);
    for (int i = 0; i < count; ++i)
        if (auto* passenger = found[i]->Object().GetComponent<Passenger>())
            passenger->GetOnVehicle(this);
}

// The count grows only on arrival, so passengers already flying board a full carrier
// too, and each such arrival reports full again.
void VehiclePassengerCarrier::PassengerBoardedOnVehicle(Passenger* passenger) {
    if (!passenger) return;
    ++passengerOnBoard;
    // Listeners hear that the carrier is full before they hear of the passenger who filled it.
    CheckIfMaxPassengerBoarded();
    OnPassengerBoarded.Raise(passenger);
}

void VehiclePassengerCarrier::CheckIfMaxPassengerBoarded() {
    if (passengerOnBoard >= maxPassenger) OnCarrierFull.Raise();
}

}  // namespace game
