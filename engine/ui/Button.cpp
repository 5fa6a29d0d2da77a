/*
 * Keeps a pressed flag from pointer events and derives the button's state from it on demand, so a
 * change of group, pointer or enabled flag shows at the next LateUpdate without notice. Start
 * looks up the graphic and image that LateUpdate then writes the look to.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Button::IsInteractable() const {
    return Interactable && IsActiveAndEnabled() && Rect() && Rect()->Interactable();
}

Button::State Button::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    bool over = Rect() && UiSystem::PointerOver(*Rect());
    // Dragging off a held button drops the pressed look and coming back restores it, as the flag
    // lasts until the pointer is released.
    if (pressed && over) return State::Pressed;
    return over ? State::Hovered : State::Normal;
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed = true;
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Clicked();
}

void Button::Clicked() {
    OnClick.Raise();
}

void Button::Start() {
    graphic = Object().GetComponent<Graphic>();
    image = Object().GetComponent<Image>();
}

// The art is touched only when the look changes, so code may change the image's own
// art (a mode's icon) without the button putting the old one back.
void Button::LateUpdate() {
    State state = CurrentState();
    const Look& look = state == State::Disabled  ? Disabled
                       : state == State::Pressed ? Pressed
                       : state == State::Hovered ? Hovered
                                                 : Normal;
    // Written every frame, ahead of the early return, so an edited tint shows even while the state
    // stays the same.
    if (Graphic* g = graphic.Get()) g->StateTint = look.tint;
    Image* i = image.Get();
    if (!i || state == shown) return;
    shown = state;
    if (!look.art.empty()) {
        // Saved only on the first swap: going from Hovered to Pressed, both with art, would
        // otherwise record the hover art as the image's own.
        if (!swapped) baseArt = i->Art;
        swapped = true;
        i->Art = look.art;
    } else if (swapped) {
        swapped = false;
        i->Art = baseArt;
    }
}

}  // namespace engine
