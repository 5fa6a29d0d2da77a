#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace game {

// Sideways swipes of the mouse or a finger: within SwipeTimeout of touching down, one
// frame's movement of more than MinSwipeDistance pixels to the side, no steeper than
// MaxHorizontalAngle from the horizontal either way. One swipe per touch.
class GestureHandler : public engine::Component {
public:
    float MinSwipeDistance = 1;
    float MaxHorizontalAngle = 15;
    float SwipeTimeout = 1;
    bool DebugSwipes = false;

    engine::Event<> OnSwipeLeft, OnSwipeRight;

    // Every handler ignores input while false (a pop-up is open).
    static bool Active() { return active; }
    static void SetActive(bool value) { active = value; }
    static void Reset() { active = true; }

    // Degrees between a movement and the horizontal, 0..90 whichever way it goes.
    static float HorizontalDeviation(engine::Vec2 delta);

    void Start() override;
    void Update() override;

private:
    static inline bool active = true;

    engine::Vec2 tapPosition;
    float tapDuration = 0;
    bool handleTap = false;
};

}  // namespace game
