// Any bytes as the translation table: refused with a reason, or read into rows that
// each have a text in every language, found again by key, and that the pseudo-language
// can stretch; never a crash or a hang.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/localization/PseudoLanguage.h"
#include "game/localization/TranslationTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using game::TranslationTable;
    std::string error;
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    auto table = TranslationTable::Parse(csv, "translations.csv", error);
    if (!table) {
        if (error.rfind("translations.csv: line ", 0) != 0) __builtin_trap();  // always says where
        return 0;
    }
    for (const TranslationTable::Row& row : table->Rows())
        for (size_t i = 0; i < TranslationTable::kLanguageCount; ++i) {
            auto text = table->Find(row.Key, TranslationTable::kLanguageNames[i], error);
            if (!text || text->empty() || *text != row.Texts[i]) __builtin_trap();
            if (game::PseudoLanguage::Translate(*text).size() <= text->size()) __builtin_trap();
        }
    return 0;
}
