/*
 * Ties one connector to the track, line and marker that show its route, with one helper building
 * the pieces and another drawing them. Init must run before updates have any effect.
 */
#pragma once

#include "engine/math/Rgba.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Template.h"
#include "game/core/ISpawnable.h"
#include "game/core/PerformantList.h"
#include "game/routes/DraggablePathLineDrawer.h"
#include "game/routes/DraggablePathUpdate.h"
#include "game/track/PathDrawerData.h"

namespace game {

class ConnectorPath;
class DragMarker;
class PathConnector;
class PathLineDrawer;
class Path;

// The route the player is drawing: the line, the join marker and the connector track.
class DraggablePath : public engine::Component, public ISpawnable {
public:
    const engine::Template<DragMarker>* dragMarkerTemplate = nullptr;
    const engine::Template<game::ConnectorPath>* connectorPathTemplate = nullptr;
    DraggablePathUpdate pathUpdate;
    DraggablePathLineDrawer lineDrawer;

    // Pooled objects are handed out again, so Init has to renew whatever state the last use left.
    SpawnType Spawning() const override { return SpawnType::Pooled; }

    void Init(PathConnector& connector);
    void DelayedUpdate();
    void ForceUpdate() { DelayedUpdate(); }
    Path* ConnectorPath() const;

    void FixedUpdate() override;

private:
    void Removal();

    // These are checked through Get before use, since the connector or track can go while this
    // object remains.
    engine::ObjectRef<PathConnector> connector;
    engine::ObjectRef<game::ConnectorPath> connectorPath;
    engine::ObjectRef<DragMarker> dragMarker;
};

}  // namespace game
