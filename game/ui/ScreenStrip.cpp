/*
 * Turns the camera's x into a distance in screens and shifts each screen's horizontal anchors by
 * it.
 */
#include "game/ui/ScreenStrip.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CameraMovement.h"

namespace game {

float ScreenStrip::ScreensFromMainMenu() const {
    const CameraMovement* camera = cameraMovement.Get();
    if (!camera) return 0;
    float spacing = camera->LevelSelectScreen.x - camera->MainMenuScreen.x;
    // Equal positions would divide by zero.
    if (spacing == 0) return 0;
    return (camera->Object().transform.Position().x - camera->MainMenuScreen.x) / spacing;
}

void ScreenStrip::LateUpdate() {
    // At the main menu left is -1, so the second screen fills the window; at the level list it is
    // -2 and the third does.
    float left = -1 - ScreensFromMainMenu();
    for (size_t i = 0; i < screens.size(); ++i) {
        engine::RectTransform* rect = screens[i].Get();
        if (!rect) continue;
        rect->AnchorMin.x = left + static_cast<float>(i);
        rect->AnchorMax.x = rect->AnchorMin.x + 1;
    }
}

}  // namespace game
