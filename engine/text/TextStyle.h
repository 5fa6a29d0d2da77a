#pragma once

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"

namespace engine {

class FontChain;

// Start and End follow the paragraph's direction: Start is the right edge of Arabic.
enum class TextAlign { Start, Center, End, Left, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
// Auto takes the direction of the first letter that has one.
enum class TextDirection { Auto, LeftToRight, RightToLeft };

// What decides where the glyphs go.
struct TextStyle {
    FontChain* Fonts = nullptr;
    float Size = 32;        // the em in pixels
    float MinSize = 0;      // best fit: shrinks by whole pixels down to this until the text fits
    bool Wrap = true;       // break lines to fit the box's width
    float LineSpacing = 1;  // lines are 1.4 ems apart times this, in every script
    TextAlign Align = TextAlign::Start;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Top;
    TextDirection Direction = TextDirection::Auto;
};

// How laid-out glyphs are painted: a change needs no new layout.
struct TextPaint {
    Rgba Color{1, 1, 1, 1};
    int OutlinePixels = 0;  // a border drawn behind every glyph, for text over the map
    Rgba OutlineColor{0, 0, 0, 1};
    Vec2 ShadowOffset;  // pixels, y down; none when zero
    Rgba ShadowColor{0, 0, 0, 0.5f};
};

}  // namespace engine
