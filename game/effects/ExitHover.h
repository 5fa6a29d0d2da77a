#pragma once

#include "engine/scene/Component.h"
#include "game/passengers/ColorType.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The glow at a track's end while the player's route snaps onto that track.
class ExitHover : public engine::Component {
public:
    void Play();
    void Stop();
    void SetColor(ColorType colorType);

    void Awake() override;

private:
    engine::Animator* animator = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

}  // namespace game
