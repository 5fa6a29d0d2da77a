/*
 * Remembers the last enabled camera and converts between pixels and world units; the two
 * conversions undo each other.
 */
#include "engine/render/Camera.h"

#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
ObjectRef<Camera> mainCamera;
}

Camera* Camera::Main() {
    return mainCamera.Get();
}

void Camera::OnEnable() {
    mainCamera = this;
}

Vec2 Camera::ScreenToWorld(Vec2 pixel, Vec2 viewSize) const {
    Vec2 half = HalfExtents();
    Vec2 center = Object().transform.Position().XY();
    // In a view 800 wide, pixels 0, 400 and 800 become -1, 0 and 1 half extents; y is flipped
    // because pixels run downward.
    return {center.x + (pixel.x / viewSize.x * 2 - 1) * half.x,
            center.y + (1 - pixel.y / viewSize.y * 2) * half.y};
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 viewSize) const {
    Vec2 half = HalfExtents();
    Vec2 local = world - Object().transform.Position().XY();
    return {(local.x / half.x + 1) * 0.5f * viewSize.x, (1 - local.y / half.y) * 0.5f * viewSize.y};
}

}  // namespace engine
