#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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
struct Span {
    void* start = nullptr;
    size_t length = 0;
};

struct MappedFile {
    hb_blob_t* blob = nullptr;
    Span span;
};

struct MappedFiles {
    std::map<std::string, MappedFile> files;
    ~MappedFiles() {
        for (auto& [name, file] : files) hb_blob_destroy(file.blob);
    }
};

MappedFiles& Files() {
    static MappedFiles mapped;
    return mapped;
}

// Read-only and private, so pages handed back are read again from the file when needed.
MappedFile Map(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat info {};
    void* start = MAP_FAILED;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        start = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (start == MAP_FAILED) return {};
    size_t length = static_cast<size_t>(info.st_size);
    hb_blob_t* blob =
        hb_blob_create(static_cast<const char*>(start), static_cast<unsigned>(length),
                       HB_MEMORY_MODE_READONLY, new Span{start, length}, [](void* mapping) {
                           auto* span = static_cast<Span*>(mapping);
                           ::munmap(span->start, span->length);
                           delete span;
                       });
    return {blob, {start, length}};
}

hb_blob_t* Mapped(const std::string& file) {
    MappedFile& mapped = Files().files[file];
    if (!mapped.blob) mapped = Map(file);
    return mapped.blob;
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

void Font::ReleaseFilePages() {
    for (auto& [name, file] : Files().files)
        if (file.span.start) ::madvise(file.span.start, file.span.length, MADV_DONTNEED);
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
