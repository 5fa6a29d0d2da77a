/*
 * Turns anchors and handles into a polyline that VertexPath measures and answers from. SetAnchors
 * stores the curve and Rebuild flattens it segment by segment; listeners are told last, so they
 * find the new path. The path stays in the object's local space, and the two distance queries
 * convert points through the object's transform. HullLength takes its handles from the same
 * helper, so it measures the control polygon that Rebuild would flatten.
 */
#include "engine/curve/BezierPath.h"

#include "engine/curve/CubicBezier.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void BezierPath::SetAnchors(std::vector<Vec2> newAnchors,
                            std::optional<std::vector<Handles>> handles, bool isClosed) {
    anchors = std::move(newAnchors);
    givenHandles = std::move(handles);
    closed = isClosed;
    Rebuild();
    OnModified.Raise();
}

// Catmull-Rom tangents: each anchor's handles point along the line through its
// neighbours, a third of the way to each of them.
// Given handles are used as they are.
std::vector<BezierPath::Handles> BezierPath::HandlesOf(
    const std::vector<Vec2>& anchors, const std::optional<std::vector<Handles>>& given,
    bool closed) {
    // A list of the wrong length is ignored and handles are derived instead.
    if (given && given->size() == anchors.size()) return *given;
    const size_t n = anchors.size();
    std::vector<Handles> handles(n);
    for (size_t i = 0; i < n; ++i) {
        bool first = i == 0, last = i + 1 == n;
        Vec2 previous = first ? (closed ? anchors[n - 1] : anchors[i]) : anchors[i - 1];
        Vec2 next = last ? (closed ? anchors[0] : anchors[i]) : anchors[i + 1];
        Vec2 tangent = (next - previous) * 0.5f;
        // An open end stands in for its missing neighbour, so the difference spans one gap and is
        // not halved: with x at 0, 3 and 6, the first out handle lands at 1, the middle pair at 2
        // and 4.
        if (!closed && (first || last)) tangent = next - previous;
        handles[i] = {anchors[i] - tangent / 3.0f, anchors[i] + tangent / 3.0f};
    }
    return handles;
}

void BezierPath::Rebuild() {
    std::vector<Vec3> polyline;
    if (!anchors.empty()) {
        std::vector<Handles> handles = HandlesOf(anchors, givenHandles, closed);
        polyline.push_back(anchors[0]);
        // Four anchors make four segments closed, three open; the empty check above keeps size() -
        // 1 from wrapping round.
        size_t segments = closed ? anchors.size() : anchors.size() - 1;
        for (size_t i = 0; i < segments; ++i) {
            size_t j = (i + 1) % anchors.size();
            CubicBezier c{anchors[i], handles[i].second, handles[j].first, anchors[j]};
            c.Flatten(c.SmoothSteps(), polyline);
        }
        if (closed) polyline.pop_back();  // VertexPath closes the loop itself
    }
    path.Build(polyline, closed);
}

float BezierPath::HullLength(const std::vector<Vec2>& anchors,
                             const std::optional<std::vector<Handles>>& handles, bool closed) {
    if (anchors.empty()) return 0;
    std::vector<Handles> h = HandlesOf(anchors, handles, closed);
    size_t segments = closed ? anchors.size() : anchors.size() - 1;
    float length = 0;
    for (size_t i = 0; i < segments; ++i) {
        size_t j = (i + 1) % anchors.size();
        length += Vec2::Distance(anchors[i], h[i].second) +
                  Vec2::Distance(h[i].second, h[j].first) + Vec2::Distance(h[j].first, anchors[j]);
    }
    return length;
}

Vec3 BezierPath::PointAtDistance(float distance) const {
    return Object().transform.TransformPoint(path.PointAtDistance(distance));
}

float BezierPath::ClosestDistanceAlongPath(Vec3 worldPoint) const {
    return path.ClosestDistanceAlongPath(Object().transform.InverseTransformPoint(worldPoint));
}

}  // namespace engine
