#pragma once

#include <cstdint>
#include <memory>

#include "engine/curve/BezierPath.h"
#include "engine/math/Vec3.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/scene/Component.h"
#include "game/track/PathPoints.h"

namespace game {

// A track: a curve sampled into evenly spaced points (PathPoints) and a trigger edge
// collider through them, by which queries find it. Level tracks take their curve
// from a BezierPath on the same object.
class Path : public engine::Component {
public:
    enum class Type : int32_t { Normal = 0, Connector = 1 };

    bool overrideDivisionSize = false;
    float DivisionSize = 0.2f;

    ~Path() override;

    virtual float PathLength() const;
    virtual engine::Vec3 GetPointAtDistance(float distance) const;
    virtual float GetClosestDistanceAlongPath(engine::Vec3 point) const;
    // Samples again with the current DivisionSize and rewrites the collider points.
    virtual void UpdatePath();

    PathPoints& GetPathPoints();
    PathPoints& GetUpdatedPathPoints();
    engine::EdgeCollider2D* EdgeCollider() const { return edgeCollider; }
    Type PathType() const { return pathType; }
    void SetPathType(Type type) { pathType = type; }

    void Awake() override;

protected:
    // Finds the collider (or adds a trigger one) and samples.
    void SetUpTrack();
    void SetEdgeColliderPoints();

private:
    engine::BezierPath* bezierPath = nullptr;
    std::unique_ptr<PathPoints> pathPoints;
    engine::EdgeCollider2D* edgeCollider = nullptr;
    Type pathType = Type::Normal;
};

}  // namespace game
