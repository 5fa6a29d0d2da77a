#pragma once

#include <span>

#include "engine/math/Vec2.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class BezierSpline;
}

namespace game {

class OptimizedPath;

// Builds or rebuilds a connector track on one scene object.
class PathConstructor {
public:
    explicit PathConstructor(engine::SceneObject& object) : object(object) {}

    // handlePos holds the right handle of the first point, the left and right handles
    // of each middle point and the left handle of the last: 2 × points − 2 in all.
    OptimizedPath* Create(std::span<const engine::Vec2> points,
                          std::span<const engine::Vec2> handlePos, float divisionSize);

private:
    engine::SceneObject& object;
    // Found or added by the first build; the object keeps them.
    engine::BezierSpline* spline = nullptr;
    OptimizedPath* track = nullptr;
};

}  // namespace game
