#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// A card's opacity by its nearness to the list's centre line, along a straight curve
// from (0, curveStart) to (1, curveEnd); inverse reads the nearness backwards.
class ItemFader : public engine::Component {
public:
    bool inverse = false;
    float curveStart = 0;
    float curveEnd = 1;

    void Fade(float t);

private:
    engine::ObjectRef<engine::CanvasGroup> group;
};

}  // namespace game
