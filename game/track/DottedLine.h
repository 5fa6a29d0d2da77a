#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace game {

// Dots along a straight segment, or at given places; the dots are reused children.
class DottedLine : public engine::Component {
public:
    std::string DotSprite = "dot";
    float Size = 0.12f;
    float Delta = 0.3f;
    int SortingOrder = 2;
    int PoolInitialSize = 50;

    void DrawDottedLine(engine::Vec2 start, engine::Vec2 end);
    void DrawDotAt(std::span<const engine::Vec3> worldPos);
    int ActiveDots() const;

    void Awake() override;

private:
    engine::SceneObject& Dot(size_t index);
    void HideFrom(size_t index);
    std::vector<engine::SceneObject*> dots;
};

}  // namespace game
