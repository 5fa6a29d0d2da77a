#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// What an interface element is told about the pointer. Positions in window pixels.
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the last event of this press
};

// Base of the interface parts that sit on an element beside its RectTransform. The
// pointer goes to the top-most touchable graphic under it; a press goes to the first
// part on it or above it that takes presses, a drag to the first that takes drags.
class UiBehaviour : public Component {
public:
    // Found once, then kept; inline, as every button asks several times a frame.
    RectTransform* Rect() const { return rect ? rect : FindRect(); }

    virtual bool TakesPress() const { return false; }
    virtual bool TakesDrag() const { return false; }
    virtual bool TakesScroll() const { return false; }
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    // Released over the element it was pressed on, with no drag taken by another.
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
    virtual void OnScroll(float /*notches*/) {}

private:
    RectTransform* FindRect() const;

    mutable RectTransform* rect = nullptr;
};

}  // namespace engine
