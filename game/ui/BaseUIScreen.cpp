/*
 * Gives a menu screen its input gate and its wiring. Awake finds the canvas group, then calls one
 * hook for each collaborator that is set; the hooks do nothing unless a derived screen overrides
 * them. The gate has no state besides the group's own flag.
 */
#include "game/ui/BaseUIScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameDebug.h"
#include "game/ui/ArrowButtonsUI.h"
#include "game/ui/CameraMovement.h"
#include "game/ui/GestureHandler.h"

namespace game {

void BaseUIScreen::Awake() {
    canvasGroup = Object().GetComponent<engine::CanvasGroup>();
    // Setup goes on without a group: the screen then counts as not interactable and switching it
    // has no effect.
    if (!canvasGroup) GameDebug::ShowComponentNotFoundError("CanvasGroup", this);
    if (cameraMovement) AddCameraEvent();
    if (gesture) AddGestureEvent();
    if (arrows) AddArrowsEvent();
}

bool BaseUIScreen::Interactable() const {
    return canvasGroup && canvasGroup->Interactable;
}

void BaseUIScreen::IfActivePerformAction(const std::function<void()>& action) const {
    if (Interactable()) action();
}

void BaseUIScreen::MakeInteractable() {
    if (canvasGroup) canvasGroup->Interactable = true;
}

void BaseUIScreen::DisableInteractable() {
    if (canvasGroup) canvasGroup->Interactable = false;
}

}  // namespace game
