/*
 * Keeps a carriage's gauge in step with the carrier its passengers board. Start finds the
 * carriage, the gauge and the first carrier; Update notices when the carriage has a different
 * carrier, and Follow moves both event subscriptions to it. Each boarding refreshes the fill share
 * and flashes the gauge, and a full carrier completes it.
 */
#include "game/effects/CarriageFillUpdater.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/effects/CarriageFill.h"
#include "game/passengers/VehiclePassengerCarrier.h"
#include "game/vehicles/TrainCarriage.h"

namespace game {

void CarriageFillUpdater::Start() {
    carriage = Object().GetComponentInParent<TrainCarriage>();
    if (!fillEffect) fillEffect = Object().GetComponent<CarriageFill>();
    if (!fillEffect) GameDebug::ShowComponentNotFoundError<CarriageFill>(this);
    Follow(CurrentCarrier());
}

VehiclePassengerCarrier* CarriageFillUpdater::CurrentCarrier() const {
    if (TrainCarriage* c = carriage.Get()) return c->Carrier();
    return Object().GetComponentInParent<VehiclePassengerCarrier>();
}

void CarriageFillUpdater::Update() {
    TrainCarriage* c = carriage.Get();
    // With no carriage the carrier is compared with itself, so the one found in Start is kept.
    VehiclePassengerCarrier* now = c ? c->Carrier() : carrier.Get();
    if (now != carrier.Get()) Follow(now);
}

void CarriageFillUpdater::Follow(VehiclePassengerCarrier* now) {
    // The old carrier is dropped first, or its boardings would go on driving this gauge.
    if (VehiclePassengerCarrier* before = carrier.Get()) {
        before->OnPassengerBoarded.Unsubscribe(boardedSubscription);
        before->OnCarrierFull.Unsubscribe(fullSubscription);
    }
    carrier = now;
    if (!now || !fillEffect) return;
    boardedSubscription = now->OnPassengerBoarded.Subscribe(*this, [this](Passenger*) {
        Refresh();
        if (fillEffect) fillEffect->PassengerEntered();
    });
    fullSubscription = now->OnCarrierFull.Subscribe(*this, [this] {
        if (fillEffect) fillEffect->FillCompleted();
    });
    // The events tell only of later boardings, so passengers already aboard are counted here.
    Refresh();
}

void CarriageFillUpdater::Refresh() {
    VehiclePassengerCarrier* c = carrier.Get();
    if (!c || !fillEffect) return;
    // A capacity of 0 counts as full, which avoids dividing by zero; 3 aboard out of 4 gives 0.75.
    float share = c->MaxPassenger() == 0 ? 1.0f
                                         : static_cast<float>(c->PassengerOnBoard()) /
                                               static_cast<float>(c->MaxPassenger());
    fillEffect->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
}

}  // namespace game
