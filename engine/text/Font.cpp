#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <map>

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

// Every face of a file reads from one mapping of it, and so does the shaper: the CJK
// faces of one .ttc share their tables, and their pages are paid for once, not per face
// and again for copies of the tables. Mappings stay for the run, as the fonts do.
struct MappedFiles {
    std::map<std::string, hb_blob_t*> files;
    ~MappedFiles() {
        for (auto& [name, blob] : files) hb_blob_destroy(blob);
    }
};

hb_blob_t* Mapped(const std::string& file) {
    static MappedFiles mapped;
    hb_blob_t*& blob = mapped.files[file];
    if (!blob) blob = hb_blob_create_from_file_or_fail(file.c_str());
    return blob;
}

}  // namespace

std::unique_ptr<Font> Font::Open(const std::string& file, int index, std::string name,
                                 std::string& error) {
    std::unique_ptr<Font> font(new Font());
    font->name = std::move(name);
    font->faceIndex = index;
    hb_blob_t* blob = Mapped(file);
    // FreeType reads the mapping without holding it: the face keeps it while it lives.
    font->file = hb_blob_reference(blob);
    unsigned length = 0;
    const char* data = blob ? hb_blob_get_data(blob, &length) : nullptr;
    if (!Library() || !data ||
        FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(data),
                           static_cast<FT_Long>(length), index, &font->face) != 0) {
        error = file + ": cannot open face " + std::to_string(index) + " as a font";
        return nullptr;
    }
    // Shaping sees the face at one em = unitsPerEm, so its positions do not depend on a size.
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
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
    hb_blob_destroy(file);
}

bool Font::Covers(char32_t codepoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper, codepoint, &glyph) && glyph != 0;
}

}  // namespace engine
