#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class FontWeight { Regular, Bold };

// A language's font and, behind it, the fallback families of the font table; each is
// opened the first time a character needs it.
class FontChain {
public:
    FontChain(std::vector<std::string> families, FontWeight weight)
        : families(std::move(families)),
          weight(weight),
          fonts(this->families.size()),
          tried(this->families.size()) {}

    // The language's own font; none when it could not be opened.
    const Font* Primary();
    // The first font of the chain with a glyph for `codepoint`, or none.
    const Font* Covering(char32_t codepoint);
    // The characters of a UTF-8 text that no font of the chain can show, in order, each
    // once; controls and invisible format characters need no glyph.
    std::u32string Missing(std::string_view text);

private:
    const Font* At(size_t index);

    std::vector<std::string> families;
    FontWeight weight;
    std::vector<const Font*> fonts;
    std::vector<bool> tried;
};

}  // namespace engine
