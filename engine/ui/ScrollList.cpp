/*
 * Keeps one scroll position between 0 and the content's overhang and writes it to the content as
 * an offset. Drag, wheel and glide all end in SetScroll, which clamps the value, places the
 * content and raises the event. Update places the content again on each call, then carries the
 * glide on while no drag holds it.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float ScrollList::MaxScroll() const {
    const RectTransform* content = Content.Get();
    if (!content || !Rect()) return 0;
    int axis = Vertical ? 1 : 0;
    float overhang = (axis ? content->LocalSize().y : content->LocalSize().x) -
                     (axis ? Rect()->LocalSize().y : Rect()->LocalSize().x);
    // Content 900 long in a viewport of 600 gives 300; shorter content gives 0, not a negative
    // range.
    return std::max(0.0f, overhang);
}

void ScrollList::SetScroll(float value) {
    float clamped = std::clamp(value, 0.0f, MaxScroll());
    // Running into either end stops the glide.
    if (clamped != value) velocity = 0;
    if (clamped == scroll) return;
    scroll = clamped;
    Place();
    OnScrolled.Raise(scroll);
}

void ScrollList::Place() {
    RectTransform* content = Content.Get();
    if (!content) return;
    if (Vertical) {
        content->AnchorMin.y = content->AnchorMax.y = content->Pivot.y = 0;
        content->Offset.y = -scroll;
    } else {
        content->AnchorMin.x = content->AnchorMax.x = content->Pivot.x = 0;
        content->Offset.x = -scroll;
    }
}

void ScrollList::OnBeginDrag(const PointerEventData&) {
    dragging = true;
    velocity = 0;
}

// A right-to-left canvas mirrors offsets, so a horizontal list follows the finger
// there only with the sign turned.
void ScrollList::OnDrag(const PointerEventData& event) {
    if (!Rect()) return;
    float moved =
        Vertical ? event.delta.y / Rect()->PixelScale().y : event.delta.x / Rect()->PixelScale().x;
    if (!Vertical && Rect()->Mirrored()) moved = -moved;
    float dt = Time::UnscaledDeltaTime();
    // Set before SetScroll, which clears it again when the drag runs into an end.
    if (dt > 0) velocity = -moved / dt;
    SetScroll(scroll - moved);
}

void ScrollList::OnEndDrag(const PointerEventData&) {
    dragging = false;
}

void ScrollList::OnScroll(float notches) {
    velocity = 0;
    SetScroll(scroll - notches * WheelStep);
}

void ScrollList::Update() {
    Place();
    if (dragging || velocity == 0) return;
    float dt = Time::UnscaledDeltaTime();
    SetScroll(scroll + velocity * dt);
    // Scaled by elapsed time: 1000 units a second falls to about 135 after one second, whatever
    // the frame rate.
    velocity *= std::pow(Deceleration, dt);
    if (std::abs(velocity) < 1) velocity = 0;
}

}  // namespace engine
