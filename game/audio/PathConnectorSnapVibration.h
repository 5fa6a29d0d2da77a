#pragma once

#include "engine/scene/Component.h"
#include "game/audio/VibrationManager.h"

namespace game {

// A light tap as the route being drawn snaps onto a new track.
class PathConnectorSnapVibration : public engine::Component {
public:
    VibrationManager::VibrationType Type = VibrationManager::VibrationType::Light;

    void Start() override;
};

}  // namespace game
