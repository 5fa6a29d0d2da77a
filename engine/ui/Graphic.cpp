/*
 * Multiplies the graphic's colour by its state tint, and the alpha also by its element's opacity.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Rgba Graphic::DrawColor() const {
    float alpha = Rect() ? Rect()->Alpha() : 1;
    return {Color.r * StateTint.r, Color.g * StateTint.g, Color.b * StateTint.b,
            Color.a * StateTint.a * alpha};
}

}  // namespace engine
