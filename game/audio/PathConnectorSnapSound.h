#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace game {

// Plays as the route being drawn snaps onto a new track.
class PathConnectorSnapSound : public engine::Component {
public:
    const engine::AudioClip* SnapSound = nullptr;
    float Volume = 1;

    void Start() override;
};

}  // namespace game
