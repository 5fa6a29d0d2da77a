#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectTransform;

// A viewport that moves its Content along one axis: dragged, then gliding on and
// slowing down, or stepped by the wheel. Content's top (or left) edge starts at the
// viewport's; Scroll is how far it has moved, from 0 to the content's overhang.
// What lies outside the viewport is neither drawn nor touchable. Runs on real time.
class ScrollList : public UiBehaviour {
public:
    ObjectRef<RectTransform> Content;
    bool Vertical = true;
    // Share of the glide speed still left after one second.
    float Deceleration = 0.135f;
    float WheelStep = 120;  // canvas units per notch
    Event<float> OnScrolled;

    float Scroll() const { return scroll; }
    float MaxScroll() const;
    void SetScroll(float value);
    float Velocity() const { return velocity; }
    // Ends the glide where it is (a list that snaps takes over from there).
    void Stop() { velocity = 0; }
    bool Dragging() const { return dragging; }

    bool TakesDrag() const override { return true; }
    bool TakesScroll() const override { return true; }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(float notches) override;
    void Update() override;

private:
    void Place();

    float scroll = 0;
    float velocity = 0;  // canvas units per second
    bool dragging = false;
};

}  // namespace engine
