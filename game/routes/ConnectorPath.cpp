/*
 * Turns a pair of end points with headings into one cubic curve and keeps the resulting track.
 * CreatePath may be called on every step of a drag and rebuilds only when its input changes;
 * CreateDetailedPath and CreatePathSprite finish the track once it is connected.
 */
#include "game/routes/ConnectorPath.h"

#include "game/track/OptimizedPath.h"
#include "game/track/PathSpriteCreator.h"

namespace game {

void ConnectorPath::CreatePath(const CurveData& data, float divisionSize) {
    if (!constructor) constructor.emplace(Object());
    const engine::Vec2 anchors[2] = {data.PointA.End, data.PointB.Start};
    // A handle lies Distance times CurveFactor from its anchor. An anchor at (3, 0) heading (1, 0)
    // with distance 1 and factor 2 puts the first handle at (5, 0); the second is laid backwards
    // from its anchor, so that the curve arrives along the heading.
    const engine::Vec2 handles[2] = {
        anchors[0] + data.PointA.Direction() * data.PointA.Distance() * data.PointA.CurveFactor,
        anchors[1] - data.PointB.Direction() * data.PointB.Distance() * data.PointB.CurveFactor};
    // Read from the track itself: the detailed resampling changes it.
    using engine::Vec2;
    // The track is tested first, since built describes a curve only once there is one.
    if (path && Vec2::SameBits(path->DivisionSize, divisionSize) &&
        Vec2::SameBits(built.anchors[0], anchors[0]) &&
        Vec2::SameBits(built.anchors[1], anchors[1]) &&
        Vec2::SameBits(built.handles[0], handles[0]) &&
        Vec2::SameBits(built.handles[1], handles[1]))
        return;
    path = constructor->Create(anchors, handles, divisionSize);
    built = {{anchors[0], anchors[1]}, {handles[0], handles[1]}};
    if (path) path->SetPathType(Path::Type::Connector);
}

void ConnectorPath::CreateDetailedPath() {
    if (!path) return;
    path->DivisionSize = 0.2f;
    // Only the spacing changes: the curve was measured when it was last built.
    path->Path::UpdatePath();
}

void ConnectorPath::CreatePathSprite() {
    auto* sprite = Object().GetComponent<PathSpriteCreator>();
    if (!sprite) sprite = &Object().AddComponent<PathSpriteCreator>();
    sprite->CreateSprite();
}

}  // namespace game
