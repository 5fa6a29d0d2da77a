// Any bytes as a translated text (broken UTF-8, direction controls, lone marks, long
// words): laid out in Arabic, Thai and Japanese fonts into a box the first byte picks,
// every glyph inside the text and every line in order; never a crash.
#include <cstdint>
#include <string_view>

#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    engine::TextStyle style;
    style.Size = 8 + data[0] % 32;
    style.MinSize = 6;
    style.Direction = static_cast<engine::TextDirection>(data[0] % 3);
    engine::TextLayout layout;
    for (const char* language : {"Arabic", "Thai", "Japanese"}) {
        style.Fonts = engine::Fonts::For(language, engine::FontWeight::Regular);
        layout.Build(text, style, {float(data[0]) * 2, float(data[0] % 7) * 20});
        for (const engine::PlacedGlyph& g : layout.Glyphs())
            if (g.Source >= text.size() || !g.Face) __builtin_trap();
        uint32_t end = 0;
        for (const engine::TextLine& line : layout.Lines()) {
            if (line.Start < end || line.End < line.Start || line.End > text.size())
                __builtin_trap();
            end = line.End;
        }
    }
    return 0;
}
