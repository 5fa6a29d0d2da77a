#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class AudioClip;
}

namespace game {

class Path;
class PathConnector;

// Plays as the route being drawn snaps onto a track; snapping off and back onto the
// same track plays nothing.
class PathConnectorSnapSound : public engine::Component {
public:
    const engine::AudioClip* SnapSound = nullptr;
    float Volume = 1;

    void Start() override;
    // A connector taken again starts with no track behind it.
    void OnEnable() override { lastSnappedPath.Reset(); }
    void FixedUpdate() override;

private:
    engine::ObjectRef<PathConnector> pathConnector;
    engine::ObjectRef<Path> lastSnappedPath;
};

}  // namespace game
