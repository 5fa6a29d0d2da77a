#include "game/effects/CameraAspectRatioFixer.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace game {

void CameraAspectRatioFixer::Awake() {
    camera = Object().GetComponent<engine::Camera>();
    if (camera) designSize = camera->orthographicSize;
    Fit();
}

// The window may be resized at any time.
void CameraAspectRatioFixer::LateUpdate() {
    if (engine::RenderSystem::ViewSize() != fittedTo) Fit();
}

void CameraAspectRatioFixer::Fit() {
    engine::Vec2 view = engine::RenderSystem::ViewSize();
    fittedTo = view;
    // A minimised window has no shape to fit, and no target aspect means any fits.
    if (!camera || view.x <= 0 || view.y <= 0) return;
    camera->aspect = view.x / view.y;
    camera->orthographicSize = SizeFor(view);
}

float CameraAspectRatioFixer::SizeFor(engine::Vec2 view) const {
    if (view.x <= 0 || view.y <= 0) return designSize;
    float screenAspect = view.x / view.y;
    float aspect = targetAspect > 0 ? targetAspect : screenAspect;
    return designSize * std::max(1.0f, aspect / screenAspect);
}

}  // namespace game
