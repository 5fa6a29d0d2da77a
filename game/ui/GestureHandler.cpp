#include "game/ui/GestureHandler.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/core/GameDebug.h"
#include "game/core/RotationHelper.h"

namespace game {

// Measured from the horizontal in both directions, so a rightward swipe that drifts
// down, or one with no vertical movement at all, counts like its leftward mirror.
float GestureHandler::HorizontalDeviation(engine::Vec2 delta) {
    float a = RotationHelper::CalculateAngle(delta);
    float fromRight = std::fabs(a);
    return std::fmin(fromRight, 180 - fromRight);
}

void GestureHandler::Start() {
    if (!DebugSwipes) return;
    OnSwipeLeft.Subscribe(*this, [] { GameDebug::Log("Swiped Left"); });
    OnSwipeRight.Subscribe(*this, [] { GameDebug::Log("Swiped Right"); });
}

void GestureHandler::Update() {
    if (!active) return;
    if (engine::Input::PointerWentDown()) {
        handleTap = true;
        tapPosition = engine::Input::PointerPosition();
        tapDuration = 0;
        return;
    }
    if (!engine::Input::PointerHeld() || !handleTap) return;
    tapDuration += engine::Time::UnscaledDeltaTime();
    engine::Vec2 now = engine::Input::PointerPosition();
    engine::Vec2 delta = now - tapPosition;
    if (tapDuration <= SwipeTimeout && std::fabs(delta.x) > MinSwipeDistance &&
        HorizontalDeviation(delta) <= MaxHorizontalAngle) {
        handleTap = false;
        if (delta.x < 0)
            OnSwipeLeft.Raise();
        else
            OnSwipeRight.Raise();
    }
    tapPosition = now;
}

}  // namespace game
