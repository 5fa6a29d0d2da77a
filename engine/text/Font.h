#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct FT_FaceRec_;
struct hb_blob_t;
struct hb_font_t;

namespace engine {

// One face of a font file (a .ttc holds several): HarfBuzz shapes with it in font
// units, FreeType rasterises its glyphs.
class Font {
public:
    // None, with the reason in `error`, when the file cannot be opened as a font.
    static std::unique_ptr<Font> Open(const std::string& file, int index, std::string name,
                                      std::string& error);
    ~Font();
    // Hands every font file's pages back to the system: a page read again comes from the
    // file (the page cache), so fonts shown earlier stop counting against our memory.
    static void ReleaseFilePages();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // "Noto Sans Thai Bold", for messages.
    const std::string& Name() const { return name; }
    bool Covers(char32_t codepoint) const;
    // Which face of its file this is.
    int FaceIndex() const { return faceIndex; }

    hb_font_t* Shaper() const { return shaper; }
    FT_FaceRec_* Face() const { return face; }
    float UnitsPerEm() const { return unitsPerEm; }

private:
    Font() = default;

    std::string name;
    int faceIndex = 0;
    hb_blob_t* file = nullptr;  // the mapped file the face reads
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
    float unitsPerEm = 1000;
};

}  // namespace engine
