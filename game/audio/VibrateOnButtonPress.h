#pragma once

#include "engine/scene/Component.h"
#include "game/audio/VibrationManager.h"

namespace game {

// A tap when the button on its object is clicked.
class VibrateOnButtonPress : public engine::Component {
public:
    VibrationManager::VibrationType Type = VibrationManager::VibrationType::Light;

    void Start() override;
};

}  // namespace game
