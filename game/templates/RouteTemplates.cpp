/*
 * Builds the object templates a dragged route is put together from, each held in a function-local
 * static that is made on the first call and lives until the program ends. A build function adds
 * components to the root it is given and fills in their fields. The templates refer to one another
 * by address: the connector to the draggable path, and that one to the marker, the connector track
 * and the line drawer. Those three refer to no further template, so the first-call construction
 * cannot come back round to itself.
 */
#include "game/templates/RouteTemplates.h"

#include "engine/audio/Audio.h"
#include "engine/curve/BezierSpline.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/PathConnectorSnapSound.h"
#include "game/audio/PathConnectorSnapVibration.h"
#include "game/core/GameLayers.h"
#include "game/core/SortingLayers.h"
#include "game/routes/ConnectorPath.h"
#include "game/routes/DragMarker.h"
#include "game/routes/DraggablePath.h"
#include "game/routes/PathConnector.h"
#include "game/track/OptimizedPath.h"
#include "game/track/PathLineDrawer.h"
#include "game/track/PathSpriteCreator.h"
#include "game/track/PerformantLineRenderer.h"

namespace game {

const engine::Template<PathConnector>& RouteTemplates::Connector() {
    static const engine::Template<PathConnector> connector(
        "PathConnector", [](engine::SceneObject& root) {
            auto& c = root.AddComponent<PathConnector>();
            // Taking the address through the accessor makes sure the draggable template exists,
            // whichever of the two is asked for first. The pointer stays good because the static
            // behind it is never rebuilt.
            c.draggablePathTemplate = &Draggable();
            // Other vehicles in the way block a route.
            c.BlockageCheckLayer = GameLayers::Mask(GameLayers::Vehicle);
            root.AddComponent<PathConnectorSnapSound>().SnapSound =
                engine::Audio::Clip("route_snap");
            root.AddComponent<PathConnectorSnapVibration>();
        });
    return connector;
}

const engine::Template<DraggablePath>& RouteTemplates::Draggable() {
    static const engine::Template<DraggablePath> draggable(
        "DraggablePath", [](engine::SceneObject& root) {
            auto& path = root.AddComponent<DraggablePath>();
            path.dragMarkerTemplate = &Marker();
            path.connectorPathTemplate = &ConnectorTrack();
            // The drawer template goes into the path's own lineDrawer member, together with the
            // two materials that tell a normal route from a blocked one.
            path.lineDrawer.lineDrawerTemplate = &LineDrawer();
            path.lineDrawer.NormalPathMaterial = engine::LineMaterial::Glow;
            path.lineDrawer.BlockedPathMaterial = engine::LineMaterial::Dashed;
        });
    return draggable;
}

// Drawn as a plain road: the rails come with the level tracks.
const engine::Template<ConnectorPath>& RouteTemplates::ConnectorTrack() {
    static const engine::Template<ConnectorPath> track(
        "ConnectorTrack", [](engine::SceneObject& root) {
            root.SetLayer(GameLayers::Connector);
            root.AddComponent<engine::BezierSpline>();
            root.AddComponent<engine::EdgeCollider2D>().isTrigger = true;
            root.AddComponent<OptimizedPath>();
            root.AddComponent<ConnectorPath>();
            auto& line = root.AddComponent<engine::LineRenderer>();
            line.width = 0.5f;
            line.SetColor({1, 1, 1, 0});  // clear until the connection gives it its look
            line.sortingLayer = SortingLayers::Tracks;
            line.sortingOrder = 5;
            auto& performant = root.AddComponent<PerformantLineRenderer>();
            performant.Initialise(1000);
            auto& sprite = root.AddComponent<PathSpriteCreator>();
            // The sprite creator holds a pointer to the line renderer on the same root, so that
            // component has to be added first.
            sprite.line = &performant;
            sprite.lineColor = {0.72f, 0.66f, 0.56f, 1};
        });
    return track;
}

const engine::Template<DragMarker>& RouteTemplates::Marker() {
    static const engine::Template<DragMarker> marker("DragMarker", [](engine::SceneObject& root) {
        auto& sprite = root.AddComponent<engine::SpriteRenderer>();
        sprite.art = "drag_marker";
        sprite.size = {0.6f, 0.6f};
        sprite.sortingLayer = SortingLayers::Effects;
        sprite.sortingOrder = 5;
        root.AddComponent<DragMarker>();
    });
    return marker;
}

const engine::Template<PathLineDrawer>& RouteTemplates::LineDrawer() {
    static const engine::Template<PathLineDrawer> drawer(
        "PathLineDrawer", [](engine::SceneObject& root) {
            auto& line = root.AddComponent<engine::LineRenderer>();
            // At 0.16 the route is about a third as wide as the connector track, which is 0.5.
            line.width = kRouteLineWidth;
            line.sortingLayer = SortingLayers::Effects;
            root.AddComponent<PerformantLineRenderer>();
            root.AddComponent<PathLineDrawer>();
        });
    return drawer;
}

}  // namespace game
