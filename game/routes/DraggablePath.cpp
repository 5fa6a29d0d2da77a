/*
 * Sets up the visible route for one connector, redraws it while that connector may still snap, and
 * settles the connector track when the connector goes. A redraw first rebuilds the pieces, then
 * draws them, then moves the marker. The connector's events drive the end: a connection refines
 * the curve, a deletion may return the track.
 */
#include "game/routes/DraggablePath.h"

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

void DraggablePath::Init(PathConnector& c) {
    if (!connectorPathTemplate) return;
    connector = &c;
    c.OnPathConnected.Subscribe(*this, [this](PathConnector*) {
        pathUpdate.SetConnectorPathDetailsToDefault();
        if (game::ConnectorPath* track = connectorPath.Get()) track->CreatePathSprite();
    });
    c.OnDelete.Subscribe(*this, [this] { Removal(); });
    game::ConnectorPath* track =
        SpawnManager::Spawn(*connectorPathTemplate, engine::Vec3{}, engine::Quat::Identity());
    connectorPath = track;
    if (!track) return;
    DragMarker* marker = track->Object().GetComponentInChildren<DragMarker>(true);
    // A marker already under the track is reused, so a second one is not spawned beside it.
    if (!marker && dragMarkerTemplate)
        marker = SpawnManager::Spawn(*dragMarkerTemplate, &track->Object());
    dragMarker = marker;
    if (marker) marker->Hide();
    lineDrawer.Init(*this, c);
    pathUpdate.Init(c, *track);
}

Path* DraggablePath::ConnectorPath() const {
    game::ConnectorPath* track = connectorPath.Get();
    return track ? track->Path() : nullptr;
}

void DraggablePath::FixedUpdate() {
    PathConnector* c = connector.Get();
    // Once the finger lifts this stops redrawing; the connector calls DelayedUpdate itself for the
    // last picture.
    if (c && c->CanSnapPath()) DelayedUpdate();
}

void DraggablePath::DelayedUpdate() {
    PathConnector* c = connector.Get();
    game::ConnectorPath* track = connectorPath.Get();
    if (!c || !track) return;
    // This must come first: it rebuilds both the list drawn next and the track the marker follows.
    pathUpdate.UpdateLine();
    lineDrawer.DrawPath(pathUpdate.DrawList());
    if (DragMarker* marker = dragMarker.Get()) marker->FollowConnector(*c, *track);
}

// Without a made connection the connector track goes back to its pool at once.
void DraggablePath::Removal() {
    PathConnector* c = connector.Get();
    game::ConnectorPath* track = connectorPath.Get();
    if (!c || !track) return;
    if (!c->SnappedPath() || !c->PathConnectedSuccessfully() || c->SnappedPathBlocked()) {
        // Hidden before the despawn because the marker belongs to the track.
        if (DragMarker* marker = dragMarker.Get()) marker->Hide();
        SpawnManager::Despawn(track);
    }
}

}  // namespace game
