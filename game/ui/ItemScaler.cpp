/*
 * Sizes a rectangle between the limits of each enabled axis and notes whether that changed it.
 */
#include "game/ui/ItemScaler.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ItemScaler::Scale(float t) {
    if (!rect) rect = Object().GetComponent<engine::RectTransform>();
    engine::RectTransform* r = rect.Get();
    if (!r) return;
    // Moves only part of the way on each call: at a factor of 0.5, from 0.2 towards 1 gives 0.6.
    if (applySmoothing) t = cacheT + (t - cacheT) * (1 - smoothingFactor);
    cacheT = t;
    engine::Vec2 size = r->Size;
    if (scaleWidth) size.x = std::lerp(Width.Minimum, Width.Maximum, t);
    if (scaleHeight) size.y = std::lerp(Height.Minimum, Height.Maximum, t);
    updatedLayout = size.x != r->Size.x || size.y != r->Size.y;
    r->Size = size;
}

}  // namespace game
