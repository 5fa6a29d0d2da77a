/*
 * Shows the drawn route with two line drawers: one for the pieces of the route, one for the
 * snapped track from its entry exit onward. Init spawns and colours both, and DrawPath then
 * refreshes them from the list it is given. Two flags remember the current look, so material and
 * colour change only when the blocked state flips.
 */
#include "game/routes/DraggablePathLineDrawer.h"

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
#include "game/routes/DraggablePath.h"

namespace game {

engine::Rgba DraggablePathLineDrawer::VehicleColor() const {
    GameColorType* color = connector ? connector->TargetVehicleColor() : nullptr;
    return ColorOf(color ? color->colorType : ColorType::None);
}

void DraggablePathLineDrawer::Init(DraggablePath& parent, PathConnector& c) {
    connector = &c;
    // Forgets the cached exits, so a track from an earlier use cannot be matched by its pointer
    // alone.
    endsTrack = nullptr;
    if (!lineDrawerTemplate) return;
    for (auto* drawer : {&pathDrawer, &loopPathDrawer}) {
        PathLineDrawer* line = SpawnManager::Spawn(*lineDrawerTemplate, &parent.Object());
        if (!line) continue;
        line->SetColor(VehicleColor());
        line->SetSortingOrder(sortingOrder);
        line->HidePath();
        *drawer = line;
    }
    // Both flags must agree with the vehicle colour just set, or the next blocked state would not
    // turn the lines white.
    isUsingBlockedMat = hasChangedColor = false;
}

void DraggablePathLineDrawer::HidePath() {
    if (PathLineDrawer* p = pathDrawer.Get()) p->HidePath();
    if (PathLineDrawer* p = loopPathDrawer.Get()) p->HidePath();
}

void DraggablePathLineDrawer::DrawPath(const PerformantList<PathDrawerData>& list) {
    PathLineDrawer* main = pathDrawer.Get();
    PathLineDrawer* loop = loopPathDrawer.Get();
    Path* snapped = connector ? connector->SnappedPath() : nullptr;
    // With no snapped track the list may still hold the previous route, so it is hidden rather
    // than drawn.
    if (!snapped || !main) {
        HidePath();
        return;
    }
    main->DrawPaths({list.begin(), list.end()});
    if (loop) {
        // The component lookup is repeated only when the snapped track changes; a track without
        // exits leaves a null here and hides the loop line.
        if (snapped != endsTrack) {
            endsTrack = snapped;
            ends = snapped->Object().GetComponent<PathEndPoints>();
        }
        if (ends) {
            Direction travel = TravelOf(*connector);
            engine::Vec3 entry =
                travel == Direction::Forward ? ends->LeftPosition() : ends->RightPosition();
            loop->DrawPath(PathDrawerData(*snapped, travel, entry));
        } else {
            loop->HidePath();
        }
    }
    // The connector cannot be null here, because a snapped track was obtained through it.
    bool blocked = connector->SnappedPathBlocked();
    if (blocked && !isUsingBlockedMat) {
        if (BlockedPathMaterial) {
            main->SetMaterial(*BlockedPathMaterial);
            if (loop) loop->SetMaterial(*BlockedPathMaterial);
        }
        // Set even when no material is configured, so the flag follows the blocked state and not
        // the material.
        isUsingBlockedMat = true;
    } else if (!blocked && isUsingBlockedMat) {
        if (NormalPathMaterial) {
            main->SetMaterial(*NormalPathMaterial);
            if (loop) loop->SetMaterial(*NormalPathMaterial);
        }
        isUsingBlockedMat = false;
    }
    if (blocked && !hasChangedColor) {
        main->SetColor({1, 1, 1, 1});
        if (loop) loop->SetColor({1, 1, 1, 0.5f});
        hasChangedColor = true;
    } else if (!blocked && hasChangedColor) {
        main->SetColor(VehicleColor());
        if (loop) loop->SetColor(VehicleColor());
        hasChangedColor = false;
    }
}

}  // namespace game
