/*
 * Passes arrow presses on as events and keeps the arrows' look in order. It moves no screen
 * itself; what a press does is up to the event's listeners. The art is settled late in each frame,
 * while showing single sides and fading the pair happen on request.
 */
#include "game/ui/ArrowButtonsUI.h"

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ArrowButtonsUI::Awake() {
    if (leftArrow) leftArrow->OnClick.Subscribe(*this, [this] { LeftArrowClicked(); });
    if (rightArrow) rightArrow->OnClick.Subscribe(*this, [this] { RightArrowClicked(); });
}

void ArrowButtonsUI::LateUpdate() {
    for (engine::Button* arrow : {leftArrow.Get(), rightArrow.Get()}) {
        auto* image = arrow ? arrow->Object().GetComponent<engine::Image>() : nullptr;
        if (!image || !arrow->Rect()) continue;
        // True for the left arrow unmirrored and for the right arrow mirrored. The left arrow in a
        // mirrored interface gives true != true, so it gets the right-pointing art.
        bool pointsLeft = (arrow == leftArrow.Get()) != arrow->Rect()->Mirrored();
        const char* art = pointsLeft ? kLeftArt : kRightArt;
        if (image->Art != art) image->Art = art;
    }
}

void ArrowButtonsUI::ShowSides(bool left, bool right) {
    if (leftArrow) leftArrow->Object().SetActive(left);
    if (rightArrow) rightArrow->Object().SetActive(right);
}

// Faded out, the arrows neither show nor take a press.
void ArrowButtonsUI::FadeTo(float alpha, float seconds) {
    engine::CanvasGroup* target = group.Get();
    if (!target) return;
    // Two fades running together would both write Alpha.
    fade.Kill();
    // Input switches at the start of the fade, not at its end.
    target->Interactable = alpha > 0;
    target->BlocksTouches = alpha > 0;
    // The tween can outlive the group, so its callbacks hold a reference and test it on each use.
    engine::ObjectRef<engine::CanvasGroup> ref = target;
    fade = engine::Tweens::To<float>(
               *this, std::function<float()>([ref] { return ref ? ref->Alpha : 0.0f; }), alpha,
               seconds,
               [ref](float a) {
                   if (ref) ref->Alpha = a;
               })
               .SetClock(engine::TweenClock::Real);
}

}  // namespace game
