/*
 * Pulls the train's stored layer settings into a part on its first frame, so carriages spawned
 * later match the rest.
 */
#include "game/vehicles/TrainPartLayerChanger.h"

#include "engine/scene/SceneObject.h"
#include "game/vehicles/TrainLayerChanger.h"

namespace game {

void TrainPartLayerChanger::Start() {
    if (!Object().Parent()) return;
    if (auto* train = Object().Parent()->GetComponentInParent<TrainLayerChanger>())
        train->CopyPropertiesChild(*this);
}

}  // namespace game
