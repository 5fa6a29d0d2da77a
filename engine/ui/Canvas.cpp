/*
 * Works out the canvas scale, and keeps the canvas registered with UiSystem between OnEnable and
 * OnDisable.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFor(Vec2 viewSize) const {
    if (ReferenceSize.x <= 0 || ReferenceSize.y <= 0) return 1;
    // A 960 by 1080 view of a 1920 by 1080 reference gives min(0.5, 1) = 0.5.
    return std::min(viewSize.x / ReferenceSize.x, viewSize.y / ReferenceSize.y);
}

void Canvas::OnEnable() {
    UiSystem::Add(*this);
}

void Canvas::OnDisable() {
    UiSystem::Remove(*this);
}

}  // namespace engine
