/*
 * Forwards a tap to the train's input handler, looked up above this part on the first tap and then
 * remembered.
 */
#include "game/vehicles/TrainPartsInputHandler.h"

#include "engine/scene/SceneObject.h"
#include "game/vehicles/VehicleInputHandler.h"

namespace game {

void TrainPartsInputHandler::OnTapDown() {
    if (!trainInputHandler && Object().Parent())
        trainInputHandler = Object().Parent()->GetComponentInParent<VehicleInputHandler>();
    if (trainInputHandler) trainInputHandler->OnTapDown();
}

}  // namespace game
