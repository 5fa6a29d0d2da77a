#pragma once

#include "engine/curve/BezierSpline.h"
#include "game/track/Path.h"

namespace game {

// A track built at run time (a connector): its curve comes from a BezierSpline.
class OptimizedPath : public Path {
public:
    float PathLength() const override;
    engine::Vec3 GetPointAtDistance(float distance) const override;
    float GetClosestDistanceAlongPath(engine::Vec3 point) const override;
    void UpdatePath() override;

    engine::BezierSpline* Spline() const { return spline; }

    void Awake() override;

private:
    engine::BezierSpline* spline = nullptr;
};

}  // namespace game
