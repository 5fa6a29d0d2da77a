#pragma once

#include <optional>

#include "engine/math/Rgba.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Template.h"
#include "game/core/PerformantList.h"
#include "game/track/PathDrawerData.h"
#include "game/track/PathLineDrawer.h"

namespace game {

class DraggablePath;
class Path;
class PathConnector;
class PathEndPoints;

// Draws the route in the vehicle's colour, and the usable part of the target track;
// white, in the blocked look, when something stands in the way.
class DraggablePathLineDrawer {
public:
    const engine::Template<PathLineDrawer>* lineDrawerTemplate = nullptr;
    int sortingOrder = 90;
    std::optional<engine::LineMaterial> NormalPathMaterial;
    std::optional<engine::LineMaterial> BlockedPathMaterial;

    void Init(DraggablePath& parent, PathConnector& connector);
    void DrawPath(const PerformantList<PathDrawerData>& list);
    void HidePath();

private:
    engine::Rgba VehicleColor() const;

    PathConnector* connector = nullptr;
    engine::ObjectRef<PathLineDrawer> pathDrawer;
    engine::ObjectRef<PathLineDrawer> loopPathDrawer;
    // The exits of the track last snapped onto, whose parts stay as they are all level.
    Path* endsTrack = nullptr;
    PathEndPoints* ends = nullptr;
    bool isUsingBlockedMat = false;
    bool hasChangedColor = false;
};

}  // namespace game
