/*
 * Plays the glow's two animations and tints its sprite; without an animator or a sprite the
 * matching calls do nothing.
 */
#include "game/effects/ExitHover.h"

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

void ExitHover::Awake() {
    animator = Object().GetComponent<engine::Animator>();
    sprite = Object().GetComponent<engine::SpriteRenderer>();
}

void ExitHover::Play() {
    if (animator) animator->Play("Play");
}

void ExitHover::Stop() {
    if (animator) animator->Play("Stop");
}

// The alpha stays the animation's.
void ExitHover::SetColor(ColorType colorType) {
    // Awake must have run first, since it finds the sprite; until then a colour is dropped.
    if (!sprite) return;
    engine::Rgba c = ColorOf(colorType);
    sprite->tint = {c.r, c.g, c.b, sprite->tint.a};
}

}  // namespace game
