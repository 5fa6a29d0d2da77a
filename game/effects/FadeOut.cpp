#include "game/effects/FadeOut.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void FadeOut::Start() {
    fader = Object().GetComponent<engine::Image>();
    if (FadeOnStart) Fade();
}

// A tween of no length jumps to clear: nothing divides by the duration.
void FadeOut::Fade() {
    if (!fader) fader = Object().GetComponent<engine::Image>();  // called before our first frame
    engine::Image* image = fader.Get();
    if (!image) return;
    image->Color.a = 1;
    engine::ObjectRef<engine::Image> target = fader;
    engine::Tweens::To<float>(*this, 1.0f, 0.0f, duration > 0 ? duration : 0,
                              [target](float a) {
                                  if (target) target->Color.a = a;
                              })
        .SetDelay(initialDelay > 0 ? initialDelay : 0)
        .SetClock(engine::TweenClock::Real);
}

}  // namespace game
