#pragma once

#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

// A curve flattened into closely and evenly spaced vertices, for questions by
// distance along it.
class VertexPath {
public:
    // Vertex spacing in world units.
    static constexpr float kSpacing = 0.05f;

    // From a fine polyline of the curve; a closed path joins its last point to its first.
    void Build(const std::vector<Vec3>& polyline, bool closed);

    float Length() const { return length; }
    // Distances beyond either end wrap round: the path repeats itself.
    Vec3 PointAtDistance(float distance) const;
    float ClosestDistanceAlongPath(Vec3 point) const;
    const std::vector<Vec3>& Vertices() const { return vertices; }
    // From the start, per vertex.
    const std::vector<float>& Distances() const { return distances; }
    // 0 at the first vertex, 1 at the last.
    float TimeAt(size_t vertex) const { return length > 0 ? distances[vertex] / length : 0; }

private:
    std::vector<Vec3> vertices;
    std::vector<float> distances;  // from the start, per vertex
    float length = 0;
};

}  // namespace engine
