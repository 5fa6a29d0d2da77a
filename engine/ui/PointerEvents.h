#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Hands the pointer events of its element to whoever subscribes: behaviour code that
// needs presses or drags (a swipe area, a list that snaps its cards) without a widget.
class PointerEvents : public UiBehaviour {
public:
    Event<const PointerEventData&> OnDown, OnUp, OnClick, OnBeginDragged, OnDragged, OnEndDragged;

    bool TakesPress() const override { return true; }
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override { OnDown.Raise(e); }
    void OnPointerUp(const PointerEventData& e) override { OnUp.Raise(e); }
    void OnPointerClick(const PointerEventData& e) override { OnClick.Raise(e); }
    void OnBeginDrag(const PointerEventData& e) override { OnBeginDragged.Raise(e); }
    void OnDrag(const PointerEventData& e) override { OnDragged.Raise(e); }
    void OnEndDrag(const PointerEventData& e) override { OnEndDragged.Raise(e); }
};

}  // namespace engine
