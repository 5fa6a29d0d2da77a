#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/curve/VertexPath.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {

// A curve through anchor points in the object's local space, open or closed. Each
// anchor has an in and an out handle; without them the handles are made so that the
// curve passes smoothly through every anchor. Answers in world space.
class BezierPath : public Component {
public:
    using Handles = std::pair<Vec2, Vec2>;  // in, out

    // Handles, when given, hold one pair per anchor.
    void SetAnchors(std::vector<Vec2> anchors, std::optional<std::vector<Handles>> handles,
                    bool closed);

    float Length() const { return path.Length(); }
    // The length of the control polygon (anchor, out handle, in handle, anchor, …): the
    // curve is never longer, and it is flattened in proportion to it.
    static float HullLength(const std::vector<Vec2>& anchors,
                            const std::optional<std::vector<Handles>>& handles, bool closed);
    Vec3 PointAtDistance(float distance) const;
    float ClosestDistanceAlongPath(Vec3 worldPoint) const;
    const std::vector<Vec2>& Anchors() const { return anchors; }
    // The flattened curve, in the object's space.
    const VertexPath& Vertices() const { return path; }
    bool Closed() const { return closed; }

    // After every change of the curve.
    Event<> OnModified;

private:
    void Rebuild();
    static std::vector<Handles> HandlesOf(const std::vector<Vec2>& anchors,
                                          const std::optional<std::vector<Handles>>& given,
                                          bool closed);

    std::vector<Vec2> anchors;
    std::optional<std::vector<Handles>> givenHandles;
    bool closed = false;
    VertexPath path;
};

}  // namespace engine
