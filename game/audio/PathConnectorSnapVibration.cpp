/*
 * Ties the PathConnector on the same object to a vibration, reading Type afresh at each snap;
 * without a connector it reports the error and subscribes nothing.
 */
#include "game/audio/PathConnectorSnapVibration.h"

#include "engine/scene/SceneObject.h"
#include "game/core/GameDebug.h"
#include "game/routes/PathConnector.h"

namespace game {

void PathConnectorSnapVibration::Start() {
    auto* connector = Object().GetComponent<PathConnector>();
    if (!connector) {
        GameDebug::ShowComponentNotFoundError<PathConnector>(this);
        return;
    }
    connector->OnSnappedOntoTrack.Subscribe(*this,
                                            [this](Path*) { VibrationManager::Vibrate(Type); });
}

}  // namespace game
