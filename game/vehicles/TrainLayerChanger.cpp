/*
 * Keeps the rendering and collision settings given to a train so that parts can fetch them later.
 * Rendering settings are also sent at once to the parts that exist.
 */
#include "game/vehicles/TrainLayerChanger.h"

#include "engine/scene/SceneObject.h"

namespace game {

void TrainLayerChanger::SetRenderingProperties(int id, int order, bool shadow) {
    sortingID = id;
    sortingOrder = order;
    activeShadow = shadow;
    OverrideRendering = true;
    for (VehicleLayerChanger* part : Object().GetComponentsInChildren<VehicleLayerChanger>())
        if (part != this) part->SetRenderingProperties(id, order, shadow);
}

void TrainLayerChanger::SetCollisionProperties(int layer) {
    // There is no loop over the parts here; they receive the stored layer through
    // CopyPropertiesChild.
    Object().SetLayer(layer);
    collisionLayer = layer;
    OverrideCollision = true;
}

void TrainLayerChanger::CopyPropertiesChild(VehicleLayerChanger& child) const {
    // Settings never given to the train are not copied, so the part keeps its own.
    if (OverrideRendering) child.SetRenderingProperties(sortingID, sortingOrder, activeShadow);
    if (OverrideCollision) child.SetCollisionProperties(collisionLayer);
}

}  // namespace game
