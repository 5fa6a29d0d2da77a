#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class CameraMovement;

// Keeps the menu's three interface screens over their places in the world: each is one
// window wide (settings, main menu, level list from left to right) and they slide with
// the camera, so the trains behind and the screens in front move as one.
class ScreenStrip : public engine::Component {
public:
    engine::ObjectRef<CameraMovement> cameraMovement;
    std::vector<engine::ObjectRef<engine::RectTransform>> screens;  // left to right

    // How many screens to the right of the main menu the camera stands (−1 settings,
    // 0 main menu, 1 level list, in between while moving).
    float ScreensFromMainMenu() const;

    void LateUpdate() override;
};

}  // namespace game
