#include "game/vehicles/VehicleLayerChanger.h"

#include "engine/render/Renderer2D.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Shadows arrive with the effects; until then there is none to show or hide.
void VehicleLayerChanger::SetRenderingProperties(int id, int order, bool /*activeShadow*/) {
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
