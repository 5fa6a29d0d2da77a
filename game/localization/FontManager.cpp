/*
 * Maps the font type to a weight and the language to its name, then looks up that pair. The second
 * lookup keeps the weight, so a bold label whose language has no chain gets bold English, not
 * regular.
 */
#include "game/localization/FontManager.h"

#include "engine/text/Fonts.h"
#include "game/localization/LocalizationManager.h"

namespace game {

engine::FontChain* FontManager::GetFont(FontType type) {
    if (!Instance()) return nullptr;
    engine::FontWeight weight =
        type == FontType::Bold ? engine::FontWeight::Bold : engine::FontWeight::Regular;
    // The pseudo-language is English underneath.
    std::string_view language =
        LocalizationManager::Pseudo()
            ? kFallbackLanguage
            : LocalizationManager::NameOf(LocalizationManager::CurrentLanguage());
    if (engine::FontChain* chain = engine::Fonts::For(language, weight)) return chain;
    return engine::Fonts::For(kFallbackLanguage, weight);
}

}  // namespace game
