#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

// One cubic segment from p0 to p3 with handles p1 and p2.
struct CubicBezier {
    Vec3 p0, p1, p2, p3;

    Vec3 At(float t) const {
        float u = 1 - t;
        return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    }
    // Appends points along the segment (its start excluded), `steps` of them.
    void Flatten(int steps, std::vector<Vec3>& out) const {
        for (int i = 1; i <= steps; ++i)
            out.push_back(At(static_cast<float>(i) / static_cast<float>(steps)));
    }
    // Enough steps for a smooth polyline: about 40 per world unit of control polygon.
    int SmoothSteps() const {
        float hull = Vec3::Distance(p0, p1) + Vec3::Distance(p1, p2) + Vec3::Distance(p2, p3);
        return std::max(8, static_cast<int>(hull * 40));
    }
};

}  // namespace engine
