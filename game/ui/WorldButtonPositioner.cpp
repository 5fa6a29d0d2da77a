#include "game/ui/WorldButtonPositioner.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/effects/CameraAspectRatioFixer.h"
#include "game/ui/CameraMovement.h"

namespace game {

void WorldButtonPositioner::Start() {
    if (!camera) camera = engine::Camera::Main();
    Place();
}

// The window may be resized at any time.
void WorldButtonPositioner::LateUpdate() {
    if (engine::RenderSystem::ViewSize() != placedFor) Place();
}

// Measured from the camera at rest over the main menu, not where it is now: the intro
// starts the camera elsewhere and zoomed in.
engine::Vec2 WorldButtonPositioner::PinnedPoint(engine::Vec2 view) const {
    const engine::Camera* cam = camera.Get();
    if (!cam || view.x <= 0 || view.y <= 0) return Object().transform.Position().XY();
    float size = cam->orthographicSize;
    if (auto* fixer = cam->Object().GetComponent<CameraAspectRatioFixer>())
        size = fixer->SizeFor(view);
    engine::Vec2 centre = movement && movement->HasScreens
                              ? movement->MainMenuScreen.XY()
                              : cam->Object().transform.Position().XY();
    float unitsPerPixel = 2 * size / view.y;
    return {centre.x - view.x / 2 * unitsPerPixel + xPosition * unitsPerPixel,
            centre.y + size - yPosition * unitsPerPixel};
}

void WorldButtonPositioner::Place() {
    engine::Vec2 view = engine::RenderSystem::ViewSize();
    placedFor = view;
    engine::Vec2 p = PinnedPoint(view);
    Object().transform.SetPosition({p.x, p.y, 0});
}

}  // namespace game
