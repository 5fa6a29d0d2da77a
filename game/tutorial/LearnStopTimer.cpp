/*
 * Ends its step at the train's first movement toggle, whichever caused it. Route drawing is off
 * from Begin to Finish.
 */
#include "game/tutorial/LearnStopTimer.h"

#include "engine/scene/SceneObject.h"
#include "game/routes/VehiclePathConnectorHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialUI.h"
#include "game/vehicles/Vehicle.h"

namespace game {

void LearnStopTimer::Begin(TutorialManager& manager) {
    TutorialState::Begin(manager);
    vehicle = manager.GetVehicle();
    if (TutorialUI* ui = manager.UI.Get()) ui->ShowNext();
    Vehicle* train = vehicle.Get();
    connectorHandler =
        train ? train->Object().GetComponent<VehiclePathConnectorHandler>() : nullptr;
    // LearnStopping turned route drawing back on when it finished, so it has to be turned off
    // again here.
    if (VehiclePathConnectorHandler* handler = connectorHandler.Get()) handler->SetActive(false);
    // The manager's pause lies between the tap that ended the previous step and this subscription,
    // so that tap's own stop is not taken for the departure.
    if (train) toggled = train->OnToggleMovement().Subscribe(manager, [this] { Finish(); });
}

void LearnStopTimer::Finish() {
    if (VehiclePathConnectorHandler* handler = connectorHandler.Get()) handler->SetActive(true);
    if (Vehicle* train = vehicle.Get()) train->OnToggleMovement().Unsubscribe(toggled);
    TutorialState::Finish();
}

}  // namespace game
