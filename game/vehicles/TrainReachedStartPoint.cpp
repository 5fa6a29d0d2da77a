/*
 * Supplies the train's own movement, which Train::Awake takes from the engine child, or null
 * without a Train.
 */
#include "game/vehicles/TrainReachedStartPoint.h"

#include "engine/scene/SceneObject.h"
#include "game/vehicles/Train.h"

namespace game {

VehicleMovement* TrainReachedStartPoint::FindMovement() {
    Train* train = Object().GetComponent<Train>();
    return train ? train->Movement() : nullptr;
}

}  // namespace game
