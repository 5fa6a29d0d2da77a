/*
 * Turns the connector's current snap into an ordered list of pieces to draw, and shapes the curve
 * that joins vehicle and track. The order is the vehicle's present connector track if it is on
 * one, then the new curve, then the snapped track from the join point.
 */
#include "game/routes/DraggablePathUpdate.h"

#include "engine/scene/SceneObject.h"
#include "game/core/SpawnManager.h"
#include "game/passengers/GameColorType.h"
#include "game/routes/ConnectorPath.h"
#include "game/routes/DragMarker.h"
#include "game/routes/PathConnector.h"
#include "game/track/OptimizedPath.h"
#include "game/track/PathEndPoints.h"
#include "game/track/PathLineDrawer.h"
#include "game/vehicles/Vehicle.h"

#include "game/routes/ConnectorTravel.h"

namespace game {

void DraggablePathUpdate::Init(PathConnector& c, ConnectorPath& track) {
    connector = &c;
    connectorPath = &track;
    drawList.Clear();
}

void DraggablePathUpdate::UpdateLine() {
    // Without a snap the old list stays as it was; the line drawer checks the snap itself and
    // hides.
    if (!connector || !connector->SnappedPath()) return;
    drawList.Clear();
    Direction travel = TravelOf(*connector);
    Vehicle* vehicle = connector->TargetVehicle();
    // The rest of the connector track the vehicle is on, if it is on one.
    if (vehicle && vehicle->CurrentPath() &&
        vehicle->CurrentPath()->PathType() == Path::Type::Connector)
        drawList.Add(
            PathDrawerData(*vehicle->CurrentPath(), travel, engine::Vec3(vehicle->Position())));

    ConnectorPath::CurveData curve;
    engine::Vec2 c = connector->Object().transform.Position().XY();
    engine::Vec2 h = connector->GetDirection().XY().Normalized();
    // The first point lies one unit behind the start, which gives the curve its leaving direction:
    // at (2,3) heading (1,0), the pair is (1,3) and (2,3).
    curve.PointA = {c - h, c, startCurveFactor};
    engine::Vec2 j = connector->SnappedPathHitPoint().XY();
    engine::Vec2 t = connector->SnappedPath()->GetPathPoints().GetDirectionAtPosition(j, true).XY();
    // The track's own direction is turned round for a backward vehicle, so the curve arrives the
    // way the vehicle will travel: (0,1) becomes (0,-1).
    if (travel == Direction::Backward) t = -t;
    curve.PointB = {j, j + t, endCurveFactor};
    connectorPath->CreatePath(curve, connectorPathDivision);
    // Read only after CreatePath, so the list gets the curve of this update.
    if (Path* built = connectorPath->Path()) drawList.Add(PathDrawerData(*built));

    drawList.Add(
        PathDrawerData(*connector->SnappedPath(), travel, connector->SnappedPathHitPoint()));
}

void DraggablePathUpdate::SetConnectorPathDetailsToDefault() {
    if (connectorPath) connectorPath->CreateDetailedPath();
}

}  // namespace game
