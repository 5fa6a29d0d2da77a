#pragma once

#include <string>
#include <string_view>

namespace game {

// "--lang pseudo": every text about 40 % longer and full of accented letters, in
// brackets, so clipped, overflowing or untranslated texts stand out on screen.
// Placeholders such as {0} are kept as they are.
class PseudoLanguage {
public:
    static constexpr std::string_view kName = "pseudo";

    static std::string Translate(std::string_view text);
};

}  // namespace game
