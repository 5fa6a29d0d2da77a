/*
 * Checks the pseudo translation in two ways: exact results for a few chosen inputs, then the
 * growth in length of each English text in the shipped translation table. Both sides of the growth
 * ratio go through CodePointCount, so an accented letter that takes more bytes than its plain form
 * does not pass for growth.
 */
#include "game/localization/PseudoLanguage.h"

#include <gtest/gtest.h>

#include <regex>

#include "game/localization/TranslationTable.h"

namespace {

using game::PseudoLanguage;

// Code points, placeholders left out: they are kept, not stretched.
size_t CodePointCount(const std::string& utf8) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é", two bytes, adds
    // one.
    for (unsigned char byte : std::regex_replace(utf8, placeholder, ""))
        count += (byte & 0xC0) != 0x80;
    return count;
}

TEST(PseudoLanguage, AccentsLengthensAndKeepsPlaceholders) {
    struct Case {
        std::string text, pseudo;
    };
    const Case cases[] = {
        {"", ""},
        {"OK", "[ÓĶ]"},
        {"Resume", "[Ŕéšúmé ]"},
        {"Level {0}", "[Ĺévéĺ {0} ]"},
        {"{0} / {1} passengers", "[{0} / {1} páššéñĝéŕš ĺóŕ]"},
        {"{12}{x}", "[{12}{x}]"},  // only digits make a placeholder
        {"استئناف", "[استئناف ]"},
    };
    for (const Case& c : cases) EXPECT_EQ(PseudoLanguage::Translate(c.text), c.pseudo) << c.text;
}

TEST(PseudoLanguage, EveryEnglishTextGrowsByAboutFortyPercent) {
    std::string error;
    auto table =
        game::TranslationTable::Load(TRAMVALE_ASSETS "/Localization/translations.csv", error);
    ASSERT_TRUE(table) << error;
    for (const auto& row : table->Rows()) {
        const std::string& english = row.Texts[0];
        const double growth = double(CodePointCount(PseudoLanguage::Translate(english))) /
                              double(CodePointCount(english));
        // The brackets weigh heavily on short texts: "OK" becomes "[ÓĶ]", 2 code points to 4, a
        // ratio of 2.0. Below ten, only some growth is asked for.
        if (CodePointCount(english) >= 10) {
            EXPECT_GT(growth, 1.3) << english;
            EXPECT_LT(growth, 1.5) << english;
        } else {
            EXPECT_GT(growth, 1.0) << english;
        }
    }
}

}  // namespace
