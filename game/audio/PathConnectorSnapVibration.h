#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/audio/VibrationManager.h"

namespace game {

class Path;
class PathConnector;

// A light tap as the route being drawn snaps onto a new track.
class PathConnectorSnapVibration : public engine::Component {
public:
    VibrationManager::VibrationType Type = VibrationManager::VibrationType::Light;

    void Start() override;
    void OnEnable() override { lastSnappedPath.Reset(); }
    void FixedUpdate() override;

private:
    engine::ObjectRef<PathConnector> pathConnector;
    engine::ObjectRef<Path> lastSnappedPath;
};

}  // namespace game
