#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

namespace engine {
namespace {

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

}  // namespace

std::unique_ptr<Font> Font::Open(const std::string& file, int index, std::string name,
                                 std::string& error) {
    std::unique_ptr<Font> font(new Font());
    font->name = std::move(name);
    font->faceIndex = index;
    if (!Library() || FT_New_Face(Library(), file.c_str(), index, &font->face) != 0) {
        error = file + ": cannot open face " + std::to_string(index) + " as a font";
        return nullptr;
    }
    // Shaping sees the face at one em = unitsPerEm, so its positions do not depend on a size.
    hb_face_t* face = hb_ft_face_create_referenced(font->face);
    font->shaper = hb_font_create(face);
    hb_face_destroy(face);
    unsigned upem = hb_face_get_upem(hb_font_get_face(font->shaper));
    hb_font_set_scale(font->shaper, static_cast<int>(upem), static_cast<int>(upem));
    font->unitsPerEm = static_cast<float>(upem);
    return font;
}

Font::~Font() {
    if (shaper) hb_font_destroy(shaper);
    if (face) FT_Done_Face(face);
}

bool Font::Covers(char32_t codepoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper, codepoint, &glyph) && glyph != 0;
}

}  // namespace engine
