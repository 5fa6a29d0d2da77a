#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class RectTransform;
}

namespace game {

class ScrollList;

// A picture behind the level list that follows the cards at a fraction of their
// travel, easing after them, so the list has depth as it scrolls.
class BackgroundSlider : public engine::Component {
public:
    engine::ObjectRef<ScrollList> List;
    engine::ObjectRef<engine::RectTransform> ContentBox;
    // How far the picture moves per unit the first card has left the centre line.
    float DistanceMultiply = 1;
    // 1 eases one hundredth of the remaining way per physics step; lower is quicker.
    float SmoothnessFactor = 1;

    void FixedUpdate() override;
};

}  // namespace game
