#pragma once

#include <string>

#include "engine/math/Rgba.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class FontChain;

// Text in its element's rectangle, shaped by the text layer. The layout is built again
// only when what it depends on changes, so a label showing the same text costs a
// comparison, and one whose text changes (a timer) reuses its storage.
class Label : public Graphic {
public:
    enum class Align { Left, Center, Right };

    Label() { Touchable = false; }

    std::string Text;
    // Its key in the translation table; empty for a text set by code (a number).
    std::string Key;
    std::string Font;     // a role: "regular", "bold" or "display" (drawn bold)
    float FontSize = 36;  // canvas units
    Align Alignment = Align::Left;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    bool Wrap = false;
    // Shrinks the text until it fits its rectangle.
    bool BestFit = false;
    // The paragraph reads right to left (Arabic).
    bool RightToLeft = false;
    // The fonts of the label's language; none: the English ones of its role.
    FontChain* Fonts = nullptr;
    // A border around the letters, in canvas units, for text over the map.
    float Outline = 0;
    Rgba OutlineColor{0, 0, 0, 1};

    // The player's text size, 1 to 1.5, over every label. A label that would overflow
    // at it shrinks, down to its own size (half of it with best fit).
    static void SetTextScale(float value) { textScale = value; }
    static float TextScale() { return textScale; }

    // Left and right swapped in a right-to-left canvas.
    Align DrawAlignment() const;
    // The laid-out text as last drawn.
    const TextLayout& Layout() const { return layout; }

    void Draw(DrawList& list) override;

private:
    // Everything but the text that the layout depends on.
    struct Shape {
        const FontChain* fonts = nullptr;
        float size = 0, w = 0, h = 0;
        Align align = Align::Left;
        TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
        bool wrap = false, bestFit = false, rightToLeft = false;
        bool operator==(const Shape&) const = default;
    };

    FontChain* ChosenFonts() const;

    static inline float textScale = 1;

    TextLayout layout;
    std::string builtText;  // keeps its storage, so a changing timer allocates nothing
    Shape builtShape;
};

}  // namespace engine
