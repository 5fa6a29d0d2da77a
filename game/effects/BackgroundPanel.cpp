/*
 * Fades the panel's image to its background colour, or to the same colour with zero alpha,
 * starting from the colour the image has. The image is looked up on the first fade and kept.
 */
#include "game/effects/BackgroundPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ColorHelper.h"
#include "game/core/GameDebug.h"

namespace game {

void BackgroundPanel::FadeIn() {
    FadeTo(backgroundColor);
}

void BackgroundPanel::FadeOut() {
    FadeTo(ColorHelper::SetAlpha(backgroundColor, 0));
}

// A new fade does not stop one that is running.
void BackgroundPanel::FadeTo(engine::Rgba color) {
    if (!image) image = Object().GetComponent<engine::Image>();
    engine::Image* shown = image.Get();
    if (!shown) {
        GameDebug::ShowComponentNotFoundError<engine::Image>(this);
        return;
    }
    // Enabled before the tween starts, or a disabled image would fade in unseen.
    shown->SetEnabled(true);
    // The tween's functions hold their own copy of the reference and test it at each call, so they
    // skip an image that is gone.
    engine::ObjectRef<engine::Image> target = image;
    engine::Tweens::To<engine::Rgba>(
        *this, [target] { return target ? target->Color : engine::Rgba{}; }, color, fadeTime,
        [target](engine::Rgba c) {
            if (target) target->Color = c;
        })
        .SetClock(ignoreTimeScale ? engine::TweenClock::Real : engine::TweenClock::Game);
}

}  // namespace game
