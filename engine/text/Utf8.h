#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The code point at `at`, moving `at` past it; a malformed sequence reads as U+FFFD and
// moves one byte on.
inline char32_t NextCodepoint(std::string_view text, size_t& at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return length == 1 ? lead : 0xFFFD;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    at += length;
    if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
    return c;
}

// Well-formed UTF-8: shortest forms only, no surrogates, nothing beyond U+10FFFF. A
// malformed sequence is what NextCodepoint reads as U+FFFD without the text holding one.
inline bool IsWellFormedUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        size_t start = at;
        if (NextCodepoint(text, at) == 0xFFFD && text.substr(start, 3) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

}  // namespace engine
