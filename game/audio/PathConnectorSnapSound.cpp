#include "game/audio/PathConnectorSnapSound.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/routes/PathConnector.h"

namespace game {

void PathConnectorSnapSound::Start() {
    pathConnector = Object().GetComponent<PathConnector>();
    if (!pathConnector) SetEnabled(false);
}

void PathConnectorSnapSound::FixedUpdate() {
    PathConnector* connector = pathConnector.Get();
    Path* snapped = connector ? connector->SnappedPath() : nullptr;
    if (!snapped || snapped == lastSnappedPath.Get()) return;
    lastSnappedPath = snapped;
    SoundManager::PlaySound(SnapSound, Volume);
}

}  // namespace game
