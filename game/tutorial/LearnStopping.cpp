/*
 * Waits for a tap on the train and keeps route drawing off meanwhile. Prepare hides the text when
 * the level wakes; Begin shows the instruction and the tap hand and subscribes to the train's
 * input handler. The tap calls Finish, which takes all of this back before the base class
 * announces the end.
 */
#include "game/tutorial/LearnStopping.h"

#include "engine/scene/SceneObject.h"
#include "game/routes/VehiclePathConnectorHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialUI.h"
#include "game/tutorial/TutorialVehicleEffects.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleInputHandler.h"

namespace game {

// Nothing is shown before the first step.
void LearnStopping::Prepare(TutorialManager& manager) {
    TutorialState::Prepare(manager);
    if (TutorialUI* ui = manager.UI.Get()) ui->FadeOutText();
}

void LearnStopping::Begin(TutorialManager& manager) {
    TutorialState::Begin(manager);
    Vehicle* vehicle = manager.GetVehicle();
    // The interface's index starts at -1, so this first call selects entry 0.
    if (TutorialUI* ui = manager.UI.Get()) ui->ShowNext();
    if (TutorialVehicleEffects* effects = manager.Effects.Get(); effects && vehicle)
        effects->PlayTapAnimation(vehicle);
    connectorHandler =
        vehicle ? vehicle->Object().GetComponent<VehiclePathConnectorHandler>() : nullptr;
    inputHandler = vehicle ? vehicle->Object().GetComponent<VehicleInputHandler>() : nullptr;
    if (VehiclePathConnectorHandler* handler = connectorHandler.Get()) handler->SetActive(false);
    // The train's own tap handling stops it at the same tap.
    if (VehicleInputHandler* input = inputHandler.Get())
        tapped = input->OnTap.Subscribe(manager, [this] { Finish(); });
}

// Uses Manager unchecked, so Prepare or Begin must have run before it.
void LearnStopping::Finish() {
    if (TutorialVehicleEffects* effects = Manager->Effects.Get()) effects->StopTapAnimation();
    // Drawing is restored here, though the next step turns it off again when it begins.
    if (VehiclePathConnectorHandler* handler = connectorHandler.Get()) handler->SetActive(true);
    if (VehicleInputHandler* input = inputHandler.Get()) input->OnTap.Unsubscribe(tapped);
    TutorialState::Finish();
}

}  // namespace game
