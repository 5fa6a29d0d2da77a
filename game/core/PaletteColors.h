#pragma once

#include "engine/math/Rgba.h"
#include "engine/scene/Component.h"

namespace game {

// The colours a label or panel had in its layout, so the palette can be switched on a
// screen that is already built, and back.
class PaletteColors : public engine::Component {
public:
    engine::Rgba LayoutColor;
    float LayoutOutline = 0;
    engine::Rgba LayoutOutlineColor;
};

}  // namespace game
