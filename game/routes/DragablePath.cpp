/*
 * Draws the route a player is dragging from a vehicle to another track. On each physics step in
 * which the connector can snap, DragablePathUpdate rebuilds the connector curve and lists the
 * stretches of the route, DragablePathLineDrawer draws that list, and the marker follows the
 * curve's end. When the connector reports a connection the curve is refined and given a sprite;
 * when it is deleted, an unconnected curve is returned.
 */
#include "game/routes/DragablePath.h"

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

namespace game {

namespace {

Direction TravelOf(const PathConnector& connector) {
    Vehicle* vehicle = connector.TargetVehicle();
    return vehicle ? vehicle->MovementDirection() : Direction::Forward;
}

}  // namespace

// --- the pieces -------------------------------------------------------------

void DragablePathUpdate::Init(PathConnector& c, ConnectorPath& track) {
    connector = &c;
    connectorPath = &track;
    // Stretches left from an earlier drag must not be drawn for this one.
    drawList.Clear();
}

// Lists the stretches in the order the vehicle will run them: what is left of its present
// connector, the new curve, then the joined track from the hit point on.
void DragablePathUpdate::UpdateLine() {
    if (!connector || !connector->SnapedPath()) return;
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
    // The start is set one unit behind the connector, so the distance is 1 and the curve factor
    // alone is the handle's length. With c at (2, 0), h as (1, 0) and a factor of 1.5, the handle
    // lies at (3.5, 0).
    curve.PointA = {c - h, c, startCurveFactor};
    engine::Vec2 j = connector->SnapedPathHitPoint().XY();
    engine::Vec2 t = connector->SnapedPath()->GetPathPoints().GetDirectionAtPosition(j, true).XY();
    // The track's own direction is reversed for a vehicle running backward, so the curve joins the
    // way the vehicle will go on.
    if (travel == Direction::Backward) t = -t;
    curve.PointB = {j, j + t, endCurveFactor};
    connectorPath->CreatePath(curve, connectorPathDivision);
    // Without a built curve this stretch is left out and the others are still drawn.
    if (Path* built = connectorPath->Path()) drawList.Add(PathDrawerData(*built));

    drawList.Add(PathDrawerData(*connector->SnapedPath(), travel, connector->SnapedPathHitPoint()));
}

void DragablePathUpdate::SetConnectorPathDetailsToDefault() {
    if (connectorPath) connectorPath->CreateDetailedPath();
}

// --- the lines --------------------------------------------------------------

engine::Rgba DragablePathLineDrawer::VehicleColor() const {
    // A missing connector or colour falls back to the colour for None.
    GameColorType* color = connector ? connector->TargetVehicleColor() : nullptr;
    return ColorOf(color ? color->colorType : ColorType::None);
}

void DragablePathLineDrawer::Init(DragablePath& parent, PathConnector& c) {
    connector = &c;
    if (!lineDrawerTemplate) return;
    // Two lines are made: one for the route being drawn, one for the whole of the joined track.
    for (auto* drawer : {&pathDrawer, &loopPathDrawer}) {
        PathLineDrawer* line = SpawnManager::Spawn(*lineDrawerTemplate, &parent.Object());
        if (!line) continue;
        line->SetColor(VehicleColor());
        line->SetSortingOrder(sortingOrder);
        line->HidePath();
        *drawer = line;
    }
    // The new lines carry the vehicle's colour, so both flags start at the unblocked state.
    isUsingBlockedMat = hasChangedColor = false;
}

void DragablePathLineDrawer::HidePath() {
    if (PathLineDrawer* p = pathDrawer.Get()) p->HidePath();
    if (PathLineDrawer* p = loopPathDrawer.Get()) p->HidePath();
}

void DragablePathLineDrawer::DrawPath(const PerformantList<PathDrawerData>& list) {
    PathLineDrawer* main = pathDrawer.Get();
    PathLineDrawer* loop = loopPathDrawer.Get();
    Path* snapped = connector ? connector->SnapedPath() : nullptr;
    // Nothing to join, or no line to draw with: both lines are hidden, so no old route stays on
    // screen.
    if (!snapped || !main) {
        HidePath();
        return;
    }
    main->DrawPaths({list.begin(), list.end()});
    if (loop) {
        auto* ends = snapped->Object().GetComponent<PathEndPoints>();
        if (ends) {
            Direction travel = TravelOf(*connector);
            // The whole track is drawn from the end where the vehicle would enter: the left end
            // when running Forward, the right end when Backward.
            engine::Vec3 entry =
                travel == Direction::Forward ? ends->LeftPosition() : ends->RightPosition();
            loop->DrawPath(PathDrawerData(*snapped, travel, entry));
        } else {
            // A track without end points gets no second line, and one left from the previous track
            // must go.
            loop->HidePath();
        }
    }
    bool blocked = connector->SnapedPathBlocked();
    // The material is set only when the blocked state changes, not on every step.
    if (blocked && !isUsingBlockedMat) {
        if (blockedPath_Material) {
            main->SetMaterial(*blockedPath_Material);
            if (loop) loop->SetMaterial(*blockedPath_Material);
        }
        // Set even when no material is given, so the change counts as handled; the colour below
        // has its own flag and still changes.
        isUsingBlockedMat = true;
    } else if (!blocked && isUsingBlockedMat) {
        if (normalPath_Material) {
            main->SetMaterial(*normalPath_Material);
            if (loop) loop->SetMaterial(*normalPath_Material);
        }
        isUsingBlockedMat = false;
    }
    if (blocked && !hasChangedColor) {
        // White replaces the vehicle's colour while blocked, with the second line at half opacity.
        main->SetColor({1, 1, 1, 1});
        if (loop) loop->SetColor({1, 1, 1, 0.5f});
        hasChangedColor = true;
    } else if (!blocked && hasChangedColor) {
        main->SetColor(VehicleColor());
        if (loop) loop->SetColor(VehicleColor());
        hasChangedColor = false;
    }
}

// --- the whole ----------------------------------------------------------------

void DragablePath::Init(PathConnector& c) {
    // Without a template the connector stays unset, and the step and removal code below then does
    // nothing.
    if (!connectorPathTemplate) return;
    connector = &c;
    c.OnPathConnected.Subscribe(*this, [this](PathConnector*) {
        // The fine spacing is set before the sprite is made, so that the sprite is not created
        // while the track still has its dragging spacing.
        pathUpdate.SetConnectorPathDetailsToDefault();
        if (game::ConnectorPath* track = connectorPath.Get()) track->CreatePathSprite();
    });
    c.OnDelete.Subscribe(*this, [this] { Removal(); });
    game::ConnectorPath* track =
        SpawnManager::Spawn(*connectorPathTemplate, engine::Vec3{}, engine::Quat::Identity());
    connectorPath = track;
    if (!track) return;
    DragMarker* marker = track->Object().GetComponentInChildren<DragMarker>(true);
    // A marker already under the track is used again; a new one becomes the track's child and is
    // found there next time.
    if (!marker && dragMarkerTemplate)
        marker = SpawnManager::Spawn(*dragMarkerTemplate, &track->Object());
    dragMarker = marker;
    // Stays out of sight until the first step finds a track to join.
    if (marker) marker->Hide();
    lineDrawer.Init(*this, c);
    pathUpdate.Init(c, *track);
}

Path* DragablePath::ConnectorPath() const {
    // Inside this class the method's name hides the type of the same name, hence the game::
    // prefix.
    game::ConnectorPath* track = connectorPath.Get();
    return track ? track->Path() : nullptr;
}

void DragablePath::FixedUpdate() {
    PathConnector* c = connector.Get();
    if (c && c->CanSnapPath()) DelayedUpdate();
}

void DragablePath::DelayedUpdate() {
    PathConnector* c = connector.Get();
    game::ConnectorPath* track = connectorPath.Get();
    if (!c || !track) return;
    // The order matters: the drawer reads the list filled here, and the marker reads the last
    // point of the curve rebuilt here.
    pathUpdate.UpdateLine();
    lineDrawer.DrawPath(pathUpdate.DrawList());
    if (DragMarker* marker = dragMarker.Get()) marker->FollowConnector(*c, *track);
}

// Without a made connection the connector track goes back to its pool at once.
void DragablePath::Removal() {
    PathConnector* c = connector.Get();
    game::ConnectorPath* track = connectorPath.Get();
    if (!c || !track) return;
    // The track is kept only if it was joined, the connection succeeded and the joined track is
    // not blocked; a vehicle may then be running on it.
    if (!c->SnapedPath() || !c->PathConnectedSuccessfully() || c->SnapedPathBlocked()) {
        // Hidden before the track goes back, so that a marker reused with it starts out of sight.
        if (DragMarker* marker = dragMarker.Get()) marker->Hide();
        SpawnManager::Despawn(track);
    }
}

}  // namespace game
