#pragma once

#include "engine/math/Rgba.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Template.h"
#include "game/core/ISpawnable.h"
#include "game/routes/PathDrawerData.h"
#include "game/track/PerformantList.h"

namespace game {

class ConnectorPath;
class DragMarker;
class PathConnector;
class PathLineDrawer;
class Path;

class DragablePath;

// Builds the pieces of the route being drawn, and the connector curve itself.
class DragablePathUpdate {
public:
    float startCurveFactor = 1;
    float endCurveFactor = 1;
    float connectorPathDivision = 0.5f;  // coarse while the finger moves

    void Init(PathConnector& connector, ConnectorPath& connectorPath);
    void UpdateLine();
    const PerformantList<PathDrawerData>& DrawList() const { return drawList; }
    void SetConnectorPathDetailsToDefault();

private:
    PathConnector* connector = nullptr;
    ConnectorPath* connectorPath = nullptr;
    PerformantList<PathDrawerData> drawList{5};
};

// Draws the route in the vehicle's colour, and the usable part of the target track;
// white, in the blocked look, when something stands in the way.
class DragablePathLineDrawer {
public:
    const engine::Template<PathLineDrawer>* lineDrawerTemplate = nullptr;
    int sortingOrder = 90;
    std::optional<engine::LineMaterial> normalPath_Material;
    std::optional<engine::LineMaterial> blockedPath_Material;

    void Init(DragablePath& parent, PathConnector& connector);
    void DrawPath(const PerformantList<PathDrawerData>& list);
    void HidePath();

private:
    engine::Rgba VehicleColor() const;

    PathConnector* connector = nullptr;
    engine::ObjectRef<PathLineDrawer> pathDrawer;
    engine::ObjectRef<PathLineDrawer> loopPathDrawer;
    bool isUsingBlockedMat = false;
    bool hasChangedColor = false;
};

// The route the player is drawing: the line, the join marker and the connector track.
class DragablePath : public engine::Component, public ISpawnable {
public:
    const engine::Template<DragMarker>* dragMarkerTemplate = nullptr;
    const engine::Template<game::ConnectorPath>* connectorPathTemplate = nullptr;
    DragablePathUpdate pathUpdate;
    DragablePathLineDrawer lineDrawer;

    SpawnType Spawning() const override { return SpawnType::Pooled; }

    void Init(PathConnector& connector);
    void DelayedUpdate();
    void ForceUpdate() { DelayedUpdate(); }
    Path* ConnectorPath() const;

    void FixedUpdate() override;

private:
    void Removal();

    engine::ObjectRef<PathConnector> connector;
    engine::ObjectRef<game::ConnectorPath> connectorPath;
    engine::ObjectRef<DragMarker> dragMarker;
};

}  // namespace game
