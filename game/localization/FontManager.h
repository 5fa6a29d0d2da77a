#pragma once

#include <cstdint>
#include <string_view>

#include "game/core/Singleton.h"

namespace engine {
class FontChain;
}

namespace game {

// The fonts of the current language, from assets/fonts.json; a language the table lacks
// gets English's. A scene without an instance leaves labels with their own fonts.
class FontManager : public Singleton<FontManager> {
public:
    enum class FontType : int32_t { Regular, Bold };

    static constexpr std::string_view kFallbackLanguage = "English";

    // None when the scene has no FontManager, or no font table could be read.
    static engine::FontChain* GetFont(FontType type);
};

}  // namespace game
