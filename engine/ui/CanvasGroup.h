#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

// Applies to its element and everything under it: opacity multiplies, a group that is
// not interactable makes every control below inert, and one that does not block
// touches lets them through to whatever lies below (the world included).
class CanvasGroup : public UiBehaviour {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksTouches = true;
};

}  // namespace engine
