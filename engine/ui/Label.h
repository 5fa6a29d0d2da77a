#pragma once

#include <functional>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class DrawList;

// Text in its element's rectangle. The interface only holds what the text says and
// how; shaping and glyphs belong to the text layer, which draws every label through
// the one Drawer it installs (none installed: labels draw nothing).
class Label : public Graphic {
public:
    enum class Align { Left, Center, Right };

    Label() { Touchable = false; }

    std::string Text;
    // Its key in the translation table; empty for a text set by code (a number).
    std::string Key;
    std::string Font;     // a role of assets/fonts.json ("regular", "bold", "display")
    float FontSize = 36;  // canvas units
    Align Alignment = Align::Left;
    bool Wrap = false;
    // Shrinks the text until it fits its rectangle.
    bool BestFit = false;

    // Left and right swapped in a right-to-left canvas.
    Align DrawAlignment() const;

    // Draws `label` in label.Rect()->PixelRect() with label.DrawColor(), at
    // FontSize × label.Rect()->PixelScale().y pixels, aligned by DrawAlignment().
    using Drawer = std::function<void(DrawList& list, const Label& label)>;
    static void SetDrawer(Drawer drawer);

    void Draw(DrawList& list) override;
};

}  // namespace engine
