#include "game/ui/BackgroundSlider.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/ReducedMotion.h"
#include "game/ui/ScrollList.h"

namespace game {

void BackgroundSlider::FixedUpdate() {
    auto* rect = Object().GetComponent<engine::RectTransform>();
    if (!rect || !List || !ContentBox || ContentBox->Object().ChildCount() == 0) return;
    // Scenery in motion for show only: with less motion wished, it stays put.
    float wanted = ReducedMotion::Enabled() ? 0 : List->DistanceToCenter(0) * DistanceMultiply;
    float share = std::clamp(1.01f - SmoothnessFactor, 0.0f, 1.0f);
    rect->Offset.y += (wanted - rect->Offset.y) * share;
}

}  // namespace game
