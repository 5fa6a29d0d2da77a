/*
 * Passes drawing and collision settings on to one part, with particles drawn one order above the
 * renderers: order 5 gives them 6. The shadow flag is only recorded here.
 */
#include "game/vehicles/VehicleLayerChanger.h"

#include "engine/render/Renderer2D.h"
#include "engine/scene/SceneObject.h"

namespace game {

void VehicleLayerChanger::SetRenderingProperties(int id, int order, bool activeShadow) {
    applied = Rendering{id, order, activeShadow};
    for (engine::Renderer2D* r : renderers) {
        r->sortingLayer = id;
        r->sortingOrder = order;
    }
    for (engine::Renderer2D* p : particles) {
        p->sortingLayer = id;
        p->sortingOrder = order + 1;
    }
}

void VehicleLayerChanger::SetCollisionProperties(int layer) {
    Object().SetLayer(layer);
}

}  // namespace game
