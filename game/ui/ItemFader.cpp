/*
 * Turns a nearness into a canvas group's alpha: with the default curve and inverse set, 0.25 gives
 * 0.75.
 */
#include "game/ui/ItemFader.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void ItemFader::Fade(float t) {
    if (!group) group = Object().GetComponent<engine::CanvasGroup>();
    if (!group) return;
    float x = inverse ? 1 - t : t;
    group->Alpha = std::clamp(std::lerp(curveStart, curveEnd, x), 0.0f, 1.0f);
}

}  // namespace game
