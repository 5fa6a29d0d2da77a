#pragma once

#include <vector>

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace engine {

// Key points with left and right handles, in world space. Normalised time runs evenly
// along the curve's length, so equal steps of time are equal steps of distance.
class BezierSpline : public Component {
public:
    struct KeyPoint {
        Vec3 position;
        Vec3 leftHandle;
        Vec3 rightHandle;
    };

    std::vector<KeyPoint> keyPoints{2};

    // Measures the curve again after its points moved.
    void UpdateLength();
    float Length() const { return length; }
    Vec3 GetPoint(float normalizedT) const;
    // The time of the nearest of `divisions` + 1 evenly spread points.
    float FindNearestPointTo(Vec3 worldPoint, int divisions = 100) const;

private:
    Vec3 PointAt(float distance, size_t hi) const;

    std::vector<Vec3> polyline;
    std::vector<float> distances;
    float length = 0;
};

}  // namespace engine
