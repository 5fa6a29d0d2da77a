#pragma once

#include <cstdint>

#include "engine/math/Vec2.h"

namespace engine {

class Font;
class Texture;

// A glyph's picture in the atlas. Offsets are from the pen on the baseline to the
// picture's top-left, in pixels, y down.
struct AtlasGlyph {
    const Texture* Page = nullptr;  // none for a glyph with nothing to draw (a space)
    Vec2 UvMin, UvMax;
    Vec2 Offset;
    Vec2 Size;
};

// Glyphs rasterised by FreeType into textures of the render system's device, each
// once per font, size and outline width; a full page starts the next. Pages live until
// the device goes.
class GlyphAtlas {
public:
    // Rasterises the glyph the first time; none without a device.
    static const AtlasGlyph* Find(const Font& font, uint32_t glyph, int pixelSize,
                                  int outlinePixels);
    static int PageCount();
    static void Clear();
    static constexpr int kPageSize = 512;  // 1 MB a page: memory grows in small steps
};

}  // namespace engine
