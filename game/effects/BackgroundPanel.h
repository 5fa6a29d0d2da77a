#pragma once

#include "engine/math/Rgba.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Image;
}

namespace game {

// The full-screen image behind a menu: it fades in to darken the level and out again.
class BackgroundPanel : public engine::Component {
public:
    float fadeTime = 0.5f;
    engine::Rgba backgroundColor{0.5f, 0.5f, 0.5f, 1};
    // Fades in real time, so it runs while the game is paused.
    bool ignoreTimeScale = false;

    void FadeIn();
    // The image stays enabled, clear.
    void FadeOut();

private:
    void FadeTo(engine::Rgba color);

    engine::ObjectRef<engine::Image> image;
};

}  // namespace game
