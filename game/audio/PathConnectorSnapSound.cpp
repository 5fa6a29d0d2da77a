/*
 * Ties the PathConnector on the same object to an effect, reading clip and volume afresh at each
 * snap; without a connector it reports the error and subscribes nothing.
 */
#include "game/audio/PathConnectorSnapSound.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameDebug.h"
#include "game/routes/PathConnector.h"

namespace game {

void PathConnectorSnapSound::Start() {
    auto* connector = Object().GetComponent<PathConnector>();
    if (!connector) {
        GameDebug::ShowComponentNotFoundError<PathConnector>(this);
        return;
    }
    connector->OnSnappedOntoTrack.Subscribe(
        *this, [this](Path*) { SoundManager::PlaySound(SnapSound, Volume); });
}

}  // namespace game
