#pragma once

#include <optional>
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

    struct Rendering {
        int SortingId = 0;
        int SortingOrder = 0;
        bool ActiveShadow = true;
    };

    virtual void SetRenderingProperties(int sortingID, int sortingOrder, bool activeShadow);
    virtual void SetCollisionProperties(int collisionLayer);
    // What the part was last given; its shadow, an effect above this folder, follows it.
    const std::optional<Rendering>& AppliedRendering() const { return applied; }

private:
    std::optional<Rendering> applied;
};

}  // namespace game
