/*
 * Fades a button in and out through its canvas group and passes its clicks on as OnClick. Both
 * fades go through FadeTo, which switches input at once and lets only the alpha take time.
 */
#include "game/ui/UIButton.h"

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Set up when made, not on the first frame: a screen may fade it in before then.
void UIButton::Awake() {
    if (!button) button = Object().GetComponent<engine::Button>();
    if (!group) group = Object().GetComponent<engine::CanvasGroup>();
    if (button) button->OnClick.Subscribe(*this, [this] { OnClick.Raise(); });
    // Zero seconds sets the alpha directly, without a tween.
    FadeTo(0, 0);
}

void UIButton::FadeIn() {
    FadeTo(1, fadeInDuration);
}

void UIButton::FadeOut() {
    FadeTo(0, fadeOutDuration);
}

void UIButton::FadeTo(float alpha, float seconds) {
    shown = alpha > 0;
    if (button) button->Interactable = shown;
    engine::CanvasGroup* target = group.Get();
    if (!target) return;
    target->BlocksTouches = shown;
    target->Interactable = shown;
    // A fade still running would go on writing the alpha against the new one.
    fade.Kill();
    engine::ObjectRef<engine::CanvasGroup> ref = target;
    if (seconds <= 0) {
        target->Alpha = alpha;
        return;
    }
    // Starts from the current alpha, so a fade turned round at 0.4 goes on from there. The real
    // clock keeps it moving while game time is stopped.
    fade = engine::Tweens::To<float>(
               *this, std::function<float()>([ref] { return ref ? ref->Alpha : 0.0f; }), alpha,
               seconds,
               [ref](float a) {
                   if (ref) ref->Alpha = a;
               })
               .SetClock(engine::TweenClock::Real);
}

}  // namespace game
