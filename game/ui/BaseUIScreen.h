#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class ArrowButtonsUI;
class CameraMovement;
class GestureHandler;

// One of the menu's screens. It takes input only while its group is interactable,
// which its camera hooks switch as the camera arrives and leaves.
class BaseUIScreen : public engine::Component {
public:
    engine::ObjectRef<CameraMovement> cameraMovement;
    engine::ObjectRef<GestureHandler> gesture;
    engine::ObjectRef<ArrowButtonsUI> arrows;

    bool Interactable() const;
    void IfActivePerformAction(const std::function<void()>& action) const;
    void MakeInteractable();
    void DisableInteractable();

    void Awake() override;

protected:
    virtual void AddCameraEvent() {}
    virtual void AddGestureEvent() {}
    virtual void AddArrowsEvent() {}

    engine::ObjectRef<engine::CanvasGroup> canvasGroup;
};

}  // namespace game
