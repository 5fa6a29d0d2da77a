#include "engine/curve/BezierSpline.h"

#include <algorithm>

#include "engine/curve/CubicBezier.h"

namespace engine {

void BezierSpline::UpdateLength() {
    polyline.clear();
    distances.clear();
    length = 0;
    if (keyPoints.empty()) return;
    polyline.push_back(keyPoints[0].position);
    for (size_t i = 0; i + 1 < keyPoints.size(); ++i) {
        const KeyPoint& a = keyPoints[i];
        const KeyPoint& b = keyPoints[i + 1];
        CubicBezier c{a.position, a.rightHandle, b.leftHandle, b.position};
        c.Flatten(c.SmoothSteps(), polyline);
    }
    distances.resize(polyline.size());  // emptied above: the first is 0
    for (size_t i = 1; i < polyline.size(); ++i)
        distances[i] = distances[i - 1] + Vec3::Distance(polyline[i - 1], polyline[i]);
    length = distances.back();
}

Vec3 BezierSpline::GetPoint(float normalizedT) const {
    if (polyline.empty()) return keyPoints.empty() ? Vec3{} : keyPoints[0].position;
    float d = std::clamp(normalizedT, 0.0f, 1.0f) * length;
    size_t hi = static_cast<size_t>(std::lower_bound(distances.begin(), distances.end(), d) -
                                    distances.begin());
    return PointAt(d, hi);
}

// `hi` is the first polyline point at or past distance `d`.
Vec3 BezierSpline::PointAt(float d, size_t hi) const {
    if (hi == 0) return polyline.front();
    if (hi >= polyline.size()) return polyline.back();
    float span = distances[hi] - distances[hi - 1];
    float f = span > 0 ? (d - distances[hi - 1]) / span : 0;
    return polyline[hi - 1] + (polyline[hi] - polyline[hi - 1]) * f;
}

float BezierSpline::FindNearestPointTo(Vec3 worldPoint, int divisions) const {
    if (polyline.empty()) return 0;  // every point is the same one
    float bestT = 0;
    float bestSqr = -1;
    // The points come in order along the curve: each one's segment is found by walking on
    // from the last one's, not by searching the whole curve again.
    size_t hi = 0;
    for (int i = 0; i <= divisions; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(divisions);
        float along = std::clamp(t, 0.0f, 1.0f) * length;
        while (hi < distances.size() && distances[hi] < along) ++hi;
        Vec3 d = PointAt(along, hi) - worldPoint;
        float sqr = d.x * d.x + d.y * d.y + d.z * d.z;
        if (bestSqr < 0 || sqr < bestSqr) {
            bestSqr = sqr;
            bestT = t;
        }
    }
    return bestT;
}

}  // namespace engine
