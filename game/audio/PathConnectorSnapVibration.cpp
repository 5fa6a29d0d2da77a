#include "game/audio/PathConnectorSnapVibration.h"

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/routes/PathConnector.h"

namespace game {

void PathConnectorSnapVibration::Start() {
    pathConnector = Object().GetComponent<PathConnector>();
    if (pathConnector) return;
    GameDebug::ShowComponentNotFoundError<PathConnector>(this);
    SetEnabled(false);
}

void PathConnectorSnapVibration::FixedUpdate() {
    PathConnector* connector = pathConnector.Get();
    Path* snapped = connector ? connector->SnappedPath() : nullptr;
    if (!snapped || snapped == lastSnappedPath.Get()) return;
    lastSnappedPath = snapped;
    VibrationManager::Vibrate(Type);
}

}  // namespace game
