#pragma once

#include "game/core/PerformantList.h"
#include "game/track/PathDrawerData.h"

namespace game {

class ConnectorPath;
class PathConnector;

// Builds the pieces of the route being drawn, and the connector curve itself.
class DraggablePathUpdate {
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

}  // namespace game
