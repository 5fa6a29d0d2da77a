#include "game/routes/ConnectorPath.h"

#include "game/track/OptimizedPath.h"
#include "game/track/PathSpriteCreator.h"

namespace game {

void ConnectorPath::CreatePath(const CurveData& data, float divisionSize) {
    if (!constructor) constructor.emplace(Object());
    const engine::Vec2 anchors[2] = {data.PointA.End, data.PointB.Start};
    const engine::Vec2 handles[2] = {
        anchors[0] + data.PointA.Direction() * data.PointA.Distance() * data.PointA.CurveFactor,
        anchors[1] - data.PointB.Direction() * data.PointB.Distance() * data.PointB.CurveFactor};
    path = constructor->Create(anchors, handles, divisionSize);
    if (path) path->SetPathType(Path::Type::Connector);
}

void ConnectorPath::CreateDetailedPath() {
    if (!path) return;
    path->DivisionSize = 0.2f;
    path->UpdatePath();
}

void ConnectorPath::CreatePathSprite() {
    auto* sprite = Object().GetComponent<PathSpriteCreator>();
    if (!sprite) sprite = &Object().AddComponent<PathSpriteCreator>();
    sprite->CreateSprite();
}

}  // namespace game
