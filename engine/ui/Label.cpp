/*
 * Draws a label through a cached text layout. Draw gathers what the layout depends on into a Shape
 * and rebuilds only when that or the text differs from the last build. Position, colour and
 * outline are passed at paint time instead, so moving or fading a label does not lay it out again.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Fonts.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

TextAlign ToTextAlign(Label::Align align) {
    switch (align) {
        case Label::Align::Left:
            return TextAlign::Left;
        case Label::Align::Center:
            return TextAlign::Center;
        case Label::Align::Right:
            return TextAlign::Right;
    }
    // Reached only by a value outside the enum.
    return TextAlign::Left;
}

}  // namespace

Label::Align Label::DrawAlignment() const {
    if (!Rect() || !Rect()->Mirrored() || Alignment == Align::Center) return Alignment;
    return Alignment == Align::Left ? Align::Right : Align::Left;
}

FontChain* Label::ChosenFonts() const {
    if (Fonts) return Fonts;
    // Any role but exactly "regular" is bold, an empty one included.
    return Fonts::For("English", Font == "regular" ? FontWeight::Regular : FontWeight::Bold);
}

void Label::Draw(DrawList& list) {
    Rgba color = DrawColor();
    if (Text.empty() || color.a <= 0 || !Rect()) return;
    FontChain* fonts = ChosenFonts();
    if (!fonts) return;
    const UiRect& rect = Rect()->PixelRect();
    float scale = Rect()->PixelScale().y;
    float ownSize = FontSize * scale;
    // Only the preferred size carries the player's text scale. With FontSize 36, a pixel scale of
    // 0.5 and a text scale of 1.5, the text starts at 27 pixels and may shrink to 18, or to 9 with
    // best fit.
    Shape shape{.fonts = fonts,
                .size = ownSize * textScale,
                .w = rect.w,
                .h = rect.h,
                .align = DrawAlignment(),
                .verticalAlign = VerticalAlign,
                .wrap = Wrap,
                .bestFit = BestFit,
                .rightToLeft = RightToLeft};
    // Anything new that affects the layout must be added to Shape too, or a change to it would
    // keep showing the old layout.
    if (builtText != Text || !(builtShape == shape)) {
        TextStyle style;
        style.Fonts = fonts;
        style.Size = shape.size;
        // Long translations may shrink to half the size before they overflow.
        style.MinSize = BestFit ? std::max(8.0F, ownSize * 0.5F) : ownSize;
        style.Wrap = Wrap;
        style.Align = ToTextAlign(shape.align);
        style.VerticalAlign = VerticalAlign;
        style.Direction = RightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
        layout.Build(Text, style, {rect.w, rect.h});
        builtText.assign(Text);
        builtShape = shape;
    }
    TextPaint paint;
    paint.Color = color;
    paint.OutlinePixels = static_cast<int>(std::lround(Outline * scale));
    paint.OutlineColor = OutlineColor;
    // The outline takes on the text's final alpha, so both fade together.
    paint.OutlineColor.a *= color.a;
    layout.Draw(list, {rect.x, rect.y}, paint);
}

}  // namespace engine
