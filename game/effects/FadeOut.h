#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Image;
}

namespace game {

// A full-screen picture that starts opaque and fades away, in real time.
class FadeOut : public engine::Component {
public:
    bool FadeOnStart = false;
    float duration = 1;
    float initialDelay = 0;

    void Fade();

    void Start() override;

private:
    engine::ObjectRef<engine::Image> fader;
};

}  // namespace game
