#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/text/TextStyle.h"

namespace engine {

class DrawList;
class Font;

// A glyph in its place: the pen on the baseline, pixels from the box's top-left, y down.
struct PlacedGlyph {
    const Font* Face;
    uint32_t Glyph;  // 0 is the font's missing-glyph box
    Vec2 Pen;
    uint32_t Source;  // byte offset of its character in the text
};

// One laid-out line: its glyphs left to right as seen, and the bytes of the text it shows.
struct TextLine {
    int FirstGlyph;
    int GlyphCount;
    uint32_t Start, End;  // trailing spaces excluded
    float Left, Width;    // pixels
    bool RightToLeft;     // its paragraph's direction
};

// A UTF-8 text shaped, ordered and broken into lines in a box: HarfBuzz shapes each run
// of one direction, script and font, ICU's bidirectional algorithm orders the runs of
// each line, and its line breaker finds where lines may end (Thai between dictionary
// words; Chinese and Japanese between characters, never before a full stop or a small
// kana). Building again reuses the storage, so laying out a text no longer than before,
// in glyphs already met, allocates nothing.
class TextLayout {
public:
    // A box width of 0 never wraps; a height of 0 never shrinks for height.
    void Build(std::string_view text, const TextStyle& style, Vec2 box);

    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }
    const std::vector<TextLine>& Lines() const { return lines; }
    // The size chosen by best fit, in whole pixels.
    int PixelSize() const { return pixelSize; }
    // The box around all lines.
    Vec2 Min() const { return min; }
    Vec2 Max() const { return max; }
    // Wider or taller than the box even at the smallest size allowed.
    bool Overflows() const { return overflows; }
    // Glyphs shown as the missing-glyph box.
    int MissingGlyphs() const;

    // Adds the glyphs to the draw list with the box's top-left at `topLeft`, in pixels of
    // the view: shadow, then outline, then the letters.
    void Draw(DrawList& list, Vec2 topLeft, const TextPaint& paint) const;
    // The same in the world, y up: one layout pixel is `unitsPerPixel` world units. Laid
    // out at the size it is seen at (list.PixelsPerUnit() pixels a unit), it stays sharp.
    void DrawInWorld(DrawList& list, Vec2 topLeft, float unitsPerPixel,
                     const TextPaint& paint) const;

private:
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    int pixelSize = 0;
    Vec2 min, max;
    bool overflows = false;
};

}  // namespace engine
