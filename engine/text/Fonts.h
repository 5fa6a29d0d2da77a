#pragma once

#include <string_view>

#include "engine/text/FontChain.h"

namespace engine {

class Font;

// The fonts of assets/fonts.json. The table is read, and fontconfig asked, when a
// language's fonts are first wanted, so start-up does not wait for them. Fonts are
// files that never change: they stay open for the run, across engines.
class Fonts {
public:
    // The chain of a language of the table ("Arabic"); none, with the error logged once,
    // for a language the table lacks or when the table cannot be read. Asking again
    // costs a lookup and no allocation.
    static FontChain* For(std::string_view language, FontWeight weight);
    // After a change of language: forgets the glyph pictures and hands the fonts' file
    // pages back, so the scripts shown before stop costing memory; what the new language
    // shows is made again as it is drawn.
    static void ReleaseUnused();
    // The face fontconfig has for a family at that weight; none (logged once) when it has
    // only some other family to offer.
    static const Font* Family(const std::string& family, FontWeight weight);
};

}  // namespace engine
