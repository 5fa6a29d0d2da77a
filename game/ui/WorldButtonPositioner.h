#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class Camera;
}

namespace game {

class CameraMovement;

// Pins a world object of the main menu at a fixed pixel offset from the top-left corner
// of that screen, whatever the window's size; it moves with the map as the camera
// slides between the screens.
class WorldButtonPositioner : public engine::Component {
public:
    engine::ObjectRef<engine::Camera> camera;  // the main camera when not set
    // Where the main menu's view stands; without it, wherever the camera is on the
    // first frame.
    engine::ObjectRef<CameraMovement> movement;
    float xPosition = 0, yPosition = 0;  // pixels from the left and top edges

    // Where the object belongs for a view of that many pixels.
    engine::Vec2 PinnedPoint(engine::Vec2 view) const;

    void Start() override;
    void LateUpdate() override;

private:
    void Place();

    engine::Vec2 placedFor;
};

}  // namespace game
