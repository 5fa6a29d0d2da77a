#include "game/vehicles/TrainCarriage.h"

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/vehicles/VehicleMovement.h"

namespace game {

void TrainCarriage::Awake() {
    movement = Object().GetComponent<VehicleMovement>();
    if (!movement) GameDebug::ShowComponentNotFoundError<VehicleMovement>(this);
}

}  // namespace game
