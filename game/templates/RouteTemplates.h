#pragma once

#include "engine/scene/Template.h"

namespace game {

class ConnectorPath;
class DraggablePath;
class DragMarker;
class PathConnector;
class PathLineDrawer;

// What a drag is made of: the connector that searches, the draggable path that draws
// the route, the connector track it builds, the marker and the line drawers.
class RouteTemplates {
public:
    static constexpr float kRouteLineWidth = 0.16f;

    static const engine::Template<PathConnector>& Connector();
    static const engine::Template<DraggablePath>& Draggable();
    static const engine::Template<ConnectorPath>& ConnectorTrack();
    static const engine::Template<DragMarker>& Marker();
    static const engine::Template<PathLineDrawer>& LineDrawer();
};

}  // namespace game
