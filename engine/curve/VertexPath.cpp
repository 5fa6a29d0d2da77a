#include "engine/curve/VertexPath.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

void VertexPath::Build(const std::vector<Vec3>& polyline, bool closed) {
    vertices.clear();
    distances.clear();
    length = 0;
    if (polyline.empty()) return;
    std::vector<Vec3> points = polyline;
    if (closed && polyline.size() > 1) points.push_back(polyline.front());

    // Walk the polyline and drop a vertex every kSpacing of arc length.
    vertices.push_back(points.front());
    distances.push_back(0);
    // Marks are counted, not summed: a float sum stops moving on a long enough path.
    float travelled = 0;
    size_t mark = 1;
    for (size_t i = 1; i < points.size(); ++i) {
        Vec3 a = points[i - 1];
        Vec3 b = points[i];
        float segment = Vec3::Distance(a, b);
        for (float at = static_cast<float>(mark) * kSpacing;
             segment > 0 && at <= travelled + segment; at = static_cast<float>(++mark) * kSpacing) {
            float f = (at - travelled) / segment;
            vertices.push_back(a + (b - a) * f);
            distances.push_back(at);
        }
        travelled += segment;
    }
    if (travelled > distances.back()) {
        vertices.push_back(points.back());
        distances.push_back(travelled);
    }
    length = travelled;
}

Vec3 VertexPath::PointAtDistance(float distance) const {
    if (vertices.empty()) return {};
    if (length <= 0) return vertices.front();
    float t = distance / length;
    t -= std::floor(t);
    float d = t * length;
    size_t hi = static_cast<size_t>(std::upper_bound(distances.begin(), distances.end(), d) -
                                    distances.begin());
    if (hi >= vertices.size()) return vertices.back();
    size_t lo = hi - 1;
    float span = distances[hi] - distances[lo];
    float f = span > 0 ? (d - distances[lo]) / span : 0;
    return vertices[lo] + (vertices[hi] - vertices[lo]) * f;
}

// The nearest of a few vertices bounds the answer from above. Along the path nothing
// comes nearer to `point` faster than the distance walked, so from a vertex farther
// than the bound by some surplus, the segments that end within that surplus are
// passed over: each is farther than the answer by more than kSlack, far above float
// error at level sizes, so the answer's bits stay those of a full scan.
float VertexPath::ClosestDistanceAlongPath(Vec3 point) const {
    constexpr size_t kBoundStride = 16;
    constexpr float kSlack = 0.1f;
    if (vertices.size() < 2) return 0;
    float boundSqr = (vertices.back().XY() - point.XY()).SqrLength();
    for (size_t i = 0; i < vertices.size(); i += kBoundStride)
        boundSqr = std::min(boundSqr, (vertices[i].XY() - point.XY()).SqrLength());
    float bound = std::sqrt(boundSqr) + kSlack;
    float best = 0;
    float bestSqr = -1;
    for (size_t i = 1; i < vertices.size(); ++i) {
        float surplus = (vertices[i - 1].XY() - point.XY()).Length() - bound;
        if (surplus > 0) {
            // The first segment whose end may lie past the surplus.
            auto end = std::lower_bound(distances.begin() + static_cast<std::ptrdiff_t>(i),
                                        distances.end(), distances[i - 1] + surplus);
            if (end == distances.end()) break;
            i = static_cast<size_t>(end - distances.begin());
        }
        Vec2 a = vertices[i - 1].XY();
        Vec2 ab = vertices[i].XY() - a;
        float lengthSqr = ab.SqrLength();
        float f =
            lengthSqr > 0 ? std::clamp(Vec2::Dot(point.XY() - a, ab) / lengthSqr, 0.0f, 1.0f) : 0;
        float sqr = (a + ab * f - point.XY()).SqrLength();
        if (bestSqr < 0 || sqr < bestSqr) {
            bestSqr = sqr;
            best = distances[i - 1] + (distances[i] - distances[i - 1]) * f;
        }
    }
    return best;
}

}  // namespace engine
