#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Renderer2D;
}

namespace game {

// Sets the drawing order and collision layer of one vehicle part.
class VehicleLayerChanger : public engine::Component {
public:
    std::vector<engine::Renderer2D*> renderers;
    std::vector<engine::Renderer2D*> particles;

    virtual void SetRenderingProperties(int sortingID, int sortingOrder, bool activeShadow);
    virtual void SetCollisionProperties(int collisionLayer);
};

}  // namespace game
