/*
 * Keeps rasterised glyphs in shared texture pages and hands out where each one lies. A lookup that
 * misses has FreeType draw the glyph, finds room for it on the last page, uploads it with a clear
 * border and remembers the result under its key. The key map, the page list and the filling
 * position live in one state and must be cleared together, since the map's entries point to pages.
 */
#include "engine/text/GlyphAtlas.h"

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

// The font is known by its address, so it must stay alive while its glyphs are cached.
struct Key {
    const Font* font;
    uint32_t glyph;
    int size;
    int outline;
    bool operator==(const Key&) const = default;
};

// Shifts keep glyph, size and outline from mostly covering the same bits. A collision costs only
// time, as equality compares all four fields.
struct KeyHash {
    size_t operator()(const Key& k) const {
        size_t h = std::hash<const void*>()(k.font);
        h ^= (static_cast<size_t>(k.glyph) << 1) ^ (static_cast<size_t>(k.size) << 24) ^
             (static_cast<size_t>(k.outline) << 40);
        return h;
    }
};

constexpr int kBorder = 1;  // clear pixels around each glyph, for filtering

struct State {
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs;
    // Held by pointer, so the Texture addresses kept in glyph entries survive growth of the
    // vector.
    std::vector<std::unique_ptr<Texture>> pages;
    int x = 0, y = 0, rowHeight = 0;  // the shelf being filled on the last page
    // Made when the first outline is wanted, then reused.
    FT_Stroker stroker = nullptr;
    // Upload buffer, reused from glyph to glyph.
    std::vector<uint32_t> pixels;
};

State& S() {
    static State state;
    return state;
}

bool NewPage() {
    SDL_Texture* handle =
        SDL_CreateTexture(RenderSystem::Device(), SDL_PIXELFORMAT_ARGB8888,
                          SDL_TEXTUREACCESS_STATIC, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize);
    // On failure the page list and the shelf position stay as they were.
    if (!handle) return false;
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    S().pages.push_back(
        std::make_unique<Texture>(handle, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize));
    S().x = S().y = S().rowHeight = 0;
    return true;
}

// Where a w×h picture goes: on the current shelf, a new shelf, or a new page. Each
// picture brings its own clear border, so a page needs no clearing.
bool Place(int w, int h, int& outX, int& outY) {
    State& s = S();
    if (w > GlyphAtlas::kPageSize || h > GlyphAtlas::kPageSize) return false;
    if (s.pages.empty() && !NewPage()) return false;
    // With x at 500, a picture 20 wide would end at 520, past 512, so it opens a shelf below the
    // tallest picture of this one. One that ends exactly at 512 still fits.
    if (s.x + w > GlyphAtlas::kPageSize) {
        s.x = 0;
        s.y += s.rowHeight;
        s.rowHeight = 0;
    }
    // A new page resets the position to 0, 0, where the picture fits because its size was checked
    // against the page above.
    if (s.y + h > GlyphAtlas::kPageSize && !NewPage()) return false;
    outX = s.x;
    outY = s.y;
    s.x += w;
    s.rowHeight = std::max(s.rowHeight, h);
    return true;
}

// The glyph as an 8-bit coverage bitmap: FreeType's own, or its stroked border.
FT_Glyph Rasterise(const Font& font, uint32_t glyph, int size, int outline) {
    FT_Face face = font.Face();
    // A face has one current size, shared by all its users, so it is set again only when the last
    // request was for another. Width 0 means the same as the height.
    if (face->size->metrics.x_ppem != size) FT_Set_Pixel_Sizes(face, 0, size);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return nullptr;
    FT_Glyph picture = nullptr;
    // Takes a copy out of the face's glyph slot, which the next load overwrites.
    if (FT_Get_Glyph(face->glyph, &picture) != 0) return nullptr;
    if (outline > 0 && picture->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (!S().stroker) FT_Stroker_New(face->glyph->library, &S().stroker);
        // The radius is in 1/64 pixel: an outline of 2 gives 128.
        FT_Stroker_Set(S().stroker, FT_Fixed{outline} * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // `true` lets the stroked glyph replace and free the plain one.
        FT_Glyph_Stroke(&picture, S().stroker, true);
    }
    // The source glyph is freed only on success, so the failure branch has to release it.
    if (FT_Glyph_To_Bitmap(&picture, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        FT_Done_Glyph(picture);
        return nullptr;
    }
    return picture;
}

AtlasGlyph Store(FT_BitmapGlyph picture) {
    const FT_Bitmap& bitmap = picture->bitmap;
    int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    AtlasGlyph stored;
    // FreeType measures `top` upwards from the baseline and the layout counts y downwards, hence
    // the minus: a top of 14 becomes -14.
    stored.Offset = {static_cast<float>(picture->left), static_cast<float>(-picture->top)};
    int bw = w + 2 * kBorder, bh = h + 2 * kBorder;
    int x = 0, y = 0;
    // A glyph without a picture is returned with its offset but no page, which tells the drawing
    // code to skip it.
    if (w == 0 || h == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !Place(bw, bh, x, y))
        return stored;
    // White, with the coverage as alpha: the vertex colour tints it.
    std::vector<uint32_t>& pixels = S().pixels;
    // The border is white with alpha 0, not black, so filtering at the edge does not darken the
    // glyph. A coverage of 0x80 turns a pixel into 0x80FFFFFF.
    pixels.assign(static_cast<size_t>(bw) * bh, 0x00FFFFFF);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            pixels[(row + kBorder) * bw + col + kBorder] |=
                uint32_t{bitmap.buffer[row * bitmap.pitch + col]} << 24;
    // Place works on the last page only, so that is where the reserved rectangle lies.
    Texture& page = *S().pages.back();
    SDL_Rect rect{x, y, bw, bh};
    SDL_UpdateTexture(page.Handle(), &rect, pixels.data(), bw * 4);
    constexpr float kInv = 1.0f / GlyphAtlas::kPageSize;
    // From here x and y name the glyph itself, inside its border: placed at 0 with width 10, it
    // spans 1/512 to 11/512.
    x += kBorder;
    y += kBorder;
    stored.Page = &page;
    stored.UvMin = {static_cast<float>(x) * kInv, static_cast<float>(y) * kInv};
    stored.UvMax = {static_cast<float>(x + w) * kInv, static_cast<float>(y + h) * kInv};
    stored.Size = {static_cast<float>(w), static_cast<float>(h)};
    return stored;
}

}  // namespace

const AtlasGlyph* GlyphAtlas::Find(const Font& font, uint32_t glyph, int pixelSize,
                                   int outlinePixels) {
    // Tested before the cache, and nothing is stored, so the glyph can still be made once a device
    // exists.
    if (!RenderSystem::Device()) return nullptr;
    Key key{&font, glyph, pixelSize, outlinePixels};
    auto found = S().glyphs.find(key);
    if (found != S().glyphs.end()) return &found->second;
    AtlasGlyph stored;
    if (FT_Glyph picture = Rasterise(font, glyph, pixelSize, outlinePixels)) {
        stored = Store(reinterpret_cast<FT_BitmapGlyph>(picture));
        FT_Done_Glyph(picture);
    }
    // Glyphs without a picture are stored too, so a space is not rasterised again. Map entries do
    // not move when the map grows: the pointer holds until Clear.
    return &S().glyphs.emplace(key, stored).first->second;
}

int GlyphAtlas::PageCount() {
    return static_cast<int>(S().pages.size());
}

// Invalidates every pointer handed out by Find. The next glyph starts a page, as the list is
// empty.
void GlyphAtlas::Clear() {
    S().glyphs.clear();
    S().pages.clear();
    S().x = S().y = S().rowHeight = 0;
}

}  // namespace engine
