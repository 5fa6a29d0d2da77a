/*
 * Looks up characters in an ordered list of families, asking Fonts for a family only when the
 * search reaches it.
 */
#include "engine/text/FontChain.h"

#include <unicode/uchar.h>

#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace engine {

// Marked as tried before the request, so a family that gave no font stays null and is not asked
// for again. `index` must be below the number of families.
const Font* FontChain::At(size_t index) {
    if (!tried[index]) {
        tried[index] = true;
        fonts[index] = Fonts::Family(families[index], weight);
    }
    return fonts[index];
}

const Font* FontChain::Primary() {
    return families.empty() ? nullptr : At(0);
}

const Font* FontChain::Covering(char32_t codepoint) {
    for (size_t i = 0; i < families.size(); ++i)
        if (const Font* font = At(i); font && font->Covers(codepoint)) return font;
    return nullptr;
}

std::u32string FontChain::Missing(std::string_view text) {
    std::u32string missing;
    for (size_t at = 0; at < text.size();) {
        char32_t c = NextCodepoint(text, at);
        auto code = static_cast<UChar32>(c);
        if (u_iscntrl(code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
            continue;
        // A character no font covers makes the search open the whole chain.
        if (!Covering(c) && missing.find(c) == std::u32string::npos) missing += c;
    }
    return missing;
}

}  // namespace engine
