#pragma once

#include "engine/math/Vec2.h"

namespace game {

class CameraEffects;

// The camera drifts with the finger while a route is dragged and zooms out a little,
// springing back when the finger lifts. Off for the rest of the level after a crash.
class DragEffect {
public:
    // At rest the camera shows the level as designed; a drag may show this much more.
    float ZoomOutFactor = 0.1f;
    float DistanceMultiplier = 1;
    float MovementSmoothness = 0.2f;
    float ZoomMultiplier = 1;
    float ZoomSmoothness = 1;
    float ResetDuration = 0.5f;

    void Start(CameraEffects& effects);
    void Update(float deltaTime);
    bool Active() const { return active; }
    bool Dragging() const { return isDragging; }

private:
    void DragStarted(engine::Vec2 screen);
    void DragEnded();

    CameraEffects* effects = nullptr;
    bool isDragging = false;
    bool active = false;
    engine::Vec2 tapPosition;
};

}  // namespace game
