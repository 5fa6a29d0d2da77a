#include "game/localization/PseudoLanguage.h"

#include <cctype>

namespace game {

namespace {

// Latin-1 and Latin Extended-A letters only: every Latin font we ship has them.
constexpr std::string_view kLower[26] = {"á", "b", "ç", "ď", "é", "f", "ĝ", "ĥ", "í",
                                         "ĵ", "ķ", "ĺ", "m", "ñ", "ó", "p", "q", "ŕ",
                                         "š", "ţ", "ú", "v", "ŵ", "x", "ý", "ž"};
constexpr std::string_view kUpper[26] = {"Á", "B", "Ç", "Ď", "É", "F", "Ĝ", "Ĥ", "Í",
                                         "Ĵ", "Ķ", "Ĺ", "M", "Ñ", "Ó", "P", "Q", "Ŕ",
                                         "Š", "Ţ", "Ú", "V", "Ŵ", "X", "Ý", "Ž"};
// Words, not one repeated mark, so the padding is as wide as real text.
constexpr std::string_view kFiller = " lorem ipsum dolor sit amet consectetur adipiscing elit";

void AppendAccented(char c, std::string& out) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z')
        out += kLower[u - 'a'];
    else if (u >= 'A' && u <= 'Z')
        out += kUpper[u - 'A'];
    else
        out += c;
}

// The length of a placeholder such as {0} at the start of `text`, or 0.
size_t PlaceholderLength(std::string_view text) {
    if (text.size() < 3 || text[0] != '{') return 0;
    size_t i = 1;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i > 1 && i < text.size() && text[i] == '}' ? i + 1 : 0;
}

}  // namespace

std::string PseudoLanguage::Translate(std::string_view text) {
    if (text.empty()) return {};
    std::string out = "[";
    size_t characters = 0;  // code points, placeholders left out
    for (size_t i = 0; i < text.size();) {
        if (size_t placeholder = PlaceholderLength(text.substr(i))) {
            out += text.substr(i, placeholder);
            i += placeholder;
            continue;
        }
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++characters;
        AppendAccented(text[i], out);
        ++i;
    }
    // About 40 % more characters, the two brackets included.
    const size_t extra = (characters * 2 + 4) / 5;
    for (size_t k = 0; k + 2 < extra; ++k) AppendAccented(kFiller[k % kFiller.size()], out);
    out += "]";
    return out;
}

}  // namespace game
