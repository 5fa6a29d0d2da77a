/*
 * Ends its step when the last carriage found under the train is full. Begin either finishes at
 * once or waits for that carriage's event, and Finish drops the subscription before it announces
 * the end.
 */
#include "game/tutorial/FinishTutorial.h"

#include "engine/scene/SceneObject.h"
#include "game/passengers/VehiclePassengerCarrier.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialUI.h"
#include "game/vehicles/Vehicle.h"

namespace game {

// A last carriage already full when the step begins would never report full again.
void FinishTutorial::Begin(TutorialManager& manager) {
    TutorialState::Begin(manager);
    Vehicle* vehicle = manager.GetVehicle();
    auto carriers = vehicle ? vehicle->Object().GetComponentsInChildren<VehiclePassengerCarrier>()
                            : std::vector<VehiclePassengerCarrier*>{};
    if (TutorialUI* ui = manager.UI.Get()) ui->ShowNext();
    // Without a train or a carriage the instruction still shows, but nothing is subscribed.
    if (carriers.empty()) return;
    VehiclePassengerCarrier* last = carriers.back();
    // Set before the check below, because Finish reads it.
    lastCarrier = last;
    if (last->PassengerOnBoard() >= last->MaxPassenger()) {
        Finish();
        return;
    }
    full = last->OnCarrierFull.Subscribe(manager, [this] { Finish(); });
}

void FinishTutorial::Finish() {
    if (VehiclePassengerCarrier* carrier = lastCarrier.Get())
        carrier->OnCarrierFull.Unsubscribe(full);
    TutorialState::Finish();
}

}  // namespace game
