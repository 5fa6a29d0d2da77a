#pragma once

#include <array>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/Physics2D.h"

namespace engine {
class EdgeCollider2D;
class SceneObject;
}  // namespace engine

namespace game {

// The outline along a station's row: a trigger edge while passengers wait, and the
// test of whether the row would overlap anything.
class StationEdgeCollider {
public:
    static constexpr float kMargin = 0.5f;

    engine::EdgeCollider2D* edgeCollider = nullptr;
    unsigned mask = 0;
    std::vector<engine::Vec2> collisionCheckPoints;

    bool IsOverlappingAnything(const engine::SceneObject& station);

private:
    std::array<engine::Collider2D*, 1> collisionArray{};
};

}  // namespace game
