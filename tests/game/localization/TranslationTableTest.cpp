/*
 * Holds the shipped CSV to rules about its content, and feeds small CSV texts to the parser to pin
 * down what it accepts and how it words a refusal. The content tests share one table, loaded by
 * Shipped on first use. If that load fails they get an empty table, over which a loop checks
 * nothing, so some tests first assert that there are rows. The parser tests build most of their
 * input with Header and Row, which give a well-formed table unless told to leave something out or
 * add something.
 */
#include "game/localization/TranslationTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

namespace {

using game::TranslationTable;

constexpr const char* kShippedTable = TRAMVALE_ASSETS "/Localization/translations.csv";

// The static is filled once per process, so a failed load is reported only in the test that calls
// this first; later callers get the empty table with no further message.
const TranslationTable& Shipped() {
    static const TranslationTable table = [] {
        std::string error;
        auto loaded = TranslationTable::Load(kShippedTable, error);
        if (!loaded) ADD_FAILURE() << error;
        return loaded.value_or(TranslationTable{});
    }();
    return table;
}

// The placeholders of a text, sorted: {1} before {0} is a fine word order.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    // A multiset keeps repeats, so a text with {0} twice does not equal one with {0} once.
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// Needs valid UTF-8, because the lead byte alone decides how many bytes are read. Table cells meet
// this: Parse refuses malformed text, as the broken-table cases below check.
std::u32string CodePoints(const std::string& utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask strips the length bits from the lead byte. For "é", bytes C3 A9, the length is
        // 2 and the mask 3F >> 1 = 1F, which leaves 3; then (3 << 6) | 29 gives E9.
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t k = 1; k < length; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        out += c;
        i += length;
    }
    return out;
}

size_t Column(std::string_view language) {
    return TranslationTable::LanguageIndex(language).value();
}

TEST(TranslationTable, ShippedTableHasEveryKeyInEveryLanguage) {
    const auto& rows = Shipped().Rows();
    // Stops on the empty table of a failed load, where the loop over the rows below would pass
    // without checking anything.
    ASSERT_GT(rows.size(), 100u);
    std::string error;
    // Keys the program sets itself, not a layout.
    for (const char* key : {"Level", "Tutorial", "language.name"})
        for (std::string_view language : TranslationTable::kLanguageNames)
            EXPECT_TRUE(Shipped().Find(key, language, error)) << error;
    for (const auto& row : rows)
        for (size_t i = 0; i < TranslationTable::kLanguageCount; ++i) {
            EXPECT_FALSE(row.Texts[i].empty())
                << row.Key << " in " << TranslationTable::kLanguageNames[i];
            // Texts[0] is the English text and sets the standard: a translation that drops, adds
            // or renumbers a placeholder fails.
            EXPECT_EQ(Placeholders(row.Texts[i]), Placeholders(row.Texts[0]))
                << row.Key << " in " << TranslationTable::kLanguageNames[i] << ": " << row.Texts[i];
        }
}

// A level's name is the key of its title: levels.name_01 ...
TEST(TranslationTable, EveryShippedLevelIsNamedByAKeyOfTheTable) {
    int levels = 0;
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(TRAMVALE_ASSETS "/levels")) {
        // Other files in the folder are passed over. Giving rfind the position 0 lets it match
        // only at the start of the stem.
        if (entry.path().stem().string().rfind("level", 0) != 0) continue;
        // A level without a name gives "", which Find cannot turn up because the parser refuses
        // empty keys, so that level fails too.
        std::string name = nlohmann::json::parse(std::ifstream(entry.path())).value("name", "");
        std::string error;
        EXPECT_TRUE(Shipped().Find(name, "English", error)) << entry.path() << ": " << error;
        names.insert(name);
        ++levels;
    }
    // Both totals are fixed, so adding or removing a level file means changing them here.
    EXPECT_EQ(levels, 30);
    EXPECT_EQ(names.size(), 30u) << "no two levels share a name";
}

TEST(TranslationTable, ShippedTableIsTranslatedNotCopied) {
    const auto& rows = Shipped().Rows();
    ASSERT_FALSE(rows.empty());
    // Starts at 1 because column 0 is English itself. Fewer than a tenth of the rows may match it:
    // of 200 rows, 19 equal texts pass and 20 fail.
    for (size_t i = 1; i < TranslationTable::kLanguageCount; ++i) {
        size_t sameAsEnglish = 0;
        for (const auto& row : rows) sameAsEnglish += row.Texts[i] == row.Texts[0];
        // A word such as "OK" may stay as it is; a column copied from English may not.
        EXPECT_LT(sameAsEnglish * 10, rows.size()) << TranslationTable::kLanguageNames[i];
    }
    std::set<std::string_view> names;
    std::string error;
    for (std::string_view language : TranslationTable::kLanguageNames)
        names.insert(Shipped().Find("language.name", language, error).value_or(""));
    EXPECT_EQ(names.size(), TranslationTable::kLanguageCount) << "each language names itself";
}

TEST(TranslationTable, ShippedTextsAreInTheirOwnScripts) {
    // Lists languages whose script tells them apart from English; those in Latin letters have no
    // range to test. Both ends of a range belong to it. Japanese passes with kana or with the
    // ideographs it shares with Chinese.
    struct Script {
        std::string_view language;
        std::vector<std::pair<char32_t, char32_t>> ranges;
    };
    const Script scripts[] = {
        {"Arabic", {{0x0600, 0x06FF}}}, {"Chinese", {{0x4E00, 0x9FFF}}},
        {"Hindi", {{0x0900, 0x097F}}},  {"Japanese", {{0x3040, 0x30FF}, {0x4E00, 0x9FFF}}},
        {"Korean", {{0xAC00, 0xD7A3}}}, {"Russian", {{0x0400, 0x04FF}}},
        {"Thai", {{0x0E00, 0x0E7F}}},
    };
    for (const Script& script : scripts)
        for (const auto& row : Shipped().Rows()) {
            const std::string& translation = row.Texts[Column(script.language)];
            // The size is in bytes and both conditions must hold: an unchanged "OK" is let
            // through, while an unchanged "Menu", four bytes, goes on to the script check and
            // fails.
            if (translation == row.Texts[0] && translation.size() <= 3) continue;  // "OK"
            const std::u32string text = CodePoints(translation);
            // One character in range is enough, since digits, spaces and placeholders lie outside
            // the ranges even in a proper translation.
            const bool inScript = std::any_of(text.begin(), text.end(), [&](char32_t c) {
                return std::any_of(script.ranges.begin(), script.ranges.end(), [c](auto range) {
                    return c >= range.first && c <= range.second;
                });
            });
            EXPECT_TRUE(inScript) << row.Key << " in " << script.language;
        }
}

TEST(TranslationTable, FindsTextsAndNamesWhatIsMissing) {
    std::string error;
    auto table = TranslationTable::Parse(
        "key,English,Arabic,Chinese,Danish,Dutch,Finnish,French,German,Hindi,Indonesian,Italian,"
        "Japanese,Korean,PortugueseBR,PortuguesePT,Russian,Spanish,Thai,Turkish,Vietnamese\n"
        "pause.resume,Resume,استئناف,继续,Fortsæt,Doorgaan,Jatka,Reprendre,Weiter,जारी रखें,"
        "Lanjutkan,Riprendi,再開,계속,Continuar,Continuar,Продолжить,Reanudar,เล่นต่อ,Devam,Tiếp "
        "tục\n",
        "t.csv", error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->Find("pause.resume", "German", error).value_or(""), "Weiter");
    EXPECT_EQ(table->Find("pause.resume", "Thai", error).value_or(""), "เล่นต่อ");

    // Find reports through the shared error string, so each message is compared before the next
    // call can replace it.
    EXPECT_FALSE(table->Find("pause.quit", "German", error));
    EXPECT_EQ(error, "Translation not found: pause.quit");
    EXPECT_FALSE(table->Find("pause.resume", "Klingon", error));
    EXPECT_EQ(error, "Language not found: Klingon");
    EXPECT_FALSE(table->Find("pause.resume", "pseudo", error)) << "made from English, not a column";
}

// A header naming every column, and a row of them, for the cases below.
std::string Header(std::string_view leaveOut = "", std::string_view add = "") {
    std::string header = "key";
    for (std::string_view name : TranslationTable::kLanguageNames)
        if (name != leaveOut) header += "," + std::string(name);
    // The added text goes in as written and must bring its own comma, as in Header("", ",German").
    return header + std::string(add) + "\n";
}

// Nothing is quoted here, so a comma or quote in the arguments changes how the row parses, and
// some cases below rely on that. The default emptyIn matches no language, which leaves every cell
// filled.
std::string Row(const std::string& key, const std::string& text = "t",
                std::string_view emptyIn = "") {
    std::string row = key;
    for (std::string_view name : TranslationTable::kLanguageNames)
        row += "," + (name == emptyIn ? std::string() : text);
    return row + "\n";
}

TEST(TranslationTable, ReadsWhatSpreadsheetsWrite) {
    std::string error;
    // A byte order mark, CRLF line ends, the columns in another order, a blank line, and
    // quoted cells holding a comma, a newline and a quote.
    std::string header =
        "\xEF\xBB\xBF"
        "Vietnamese";
    // Stops before the last name, Vietnamese, which already opens the header. The two rows below
    // use the same bound, so their cells line up with these columns.
    for (size_t i = 0; i + 1 < TranslationTable::kLanguageCount; ++i)
        header += "," + std::string(TranslationTable::kLanguageNames[i]);
    header += ",key\r\n";
    std::string first = "\"Viet, nam\"";
    for (size_t i = 0; i + 1 < TranslationTable::kLanguageCount; ++i) first += ",\"one\ntwo\"";
    first += ",first\r\n\r\n";
    // Inside the outer quotes a doubled quote stands for one, so this cell reads as say "hi".
    std::string second = "\"say \"\"hi\"\"\"";
    // The spaces around this unquoted text are expected to be trimmed; the Thai lookup at the end
    // checks it.
    for (size_t i = 0; i + 1 < TranslationTable::kLanguageCount; ++i) second += ", spaced ";
    second += ",second";  // and no line end at the very end

    auto table = TranslationTable::Parse(header + first + second, "t.csv", error);
    ASSERT_TRUE(table) << error;
    // Two rows and no third: the blank line is skipped, and the last row counts without a line
    // end.
    ASSERT_EQ(table->Rows().size(), 2u);
    EXPECT_EQ(table->Find("first", "Vietnamese", error).value_or(""), "Viet, nam");
    EXPECT_EQ(table->Find("first", "English", error).value_or(""), "one\ntwo");
    EXPECT_EQ(table->Find("second", "Vietnamese", error).value_or(""), "say \"hi\"");
    EXPECT_EQ(table->Find("second", "Thai", error).value_or(""), "spaced");
}

TEST(TranslationTable, RefusesABrokenTableSayingWhereAndWhy) {
    struct Case {
        const char* what;
        std::string csv;
        std::string error;
    };
    std::string badHeader = Header();
    badHeader.replace(0, 3, "id");
    std::string shortRow = Row("a");
    // A full row is the key and 20 texts, 21 cells. Cutting from the last comma leaves 20 and
    // takes the line end along.
    shortRow.erase(shortRow.rfind(','));
    const Case cases[] = {
        {"nothing at all", "", "line 1: no header row"},
        {"no key column", badHeader + Row("a"),
         "line 1: column \"id\" is neither key nor a language"},
        {"key column missing", Header().substr(4), "line 1: no key column"},
        {"a language missing", Header("Hindi") + Row("a"), "line 1: no column for Hindi"},
        {"two missing", Header("Thai").substr(0, Header("Thai").rfind(",Vietnamese")) + "\n",
         "line 1: no column for Thai, Vietnamese"},
        {"a column twice", Header("", ",German"), "line 1: column \"German\" appears twice"},
        {"key twice", Header("", ",key"), "line 1: column \"key\" appears twice"},
        {"a key twice", Header() + Row("a") + Row("b") + Row("a"),
         "line 4: key \"a\" is already on line 2"},
        {"an empty cell", Header() + Row("a") + Row("b", "t", "Thai"),
         "line 3: key \"b\" has no text in Thai"},
        {"an empty key", Header() + Row(""), "line 2: empty key"},
        {"a cell short", Header() + shortRow, "line 2: 20 cells, expected 21"},
        {"a cell over", Header() + "a,x" + Row(""), "line 2: 22 cells, expected 21"},
        {"a stray byte", Header() + Row("a", "caf\xE9"), "line 2: not valid UTF-8"},
        {"an overlong slash", Header() + Row("a", "\xC0\xAF"), "line 2: not valid UTF-8"},
        {"a surrogate", Header() + Row("a", "\xED\xA0\x80"), "line 2: not valid UTF-8"},
        {"cut off in a character", Header() + Row("a", "\xE0\xB8"), "line 2: not valid UTF-8"},
        {"a quote inside a plain cell", Header() + Row("a", "5\" screen"),
         "line 2: a quote out of place (a quoted cell is \"...\", a quote inside it is written "
         "\"\")"},
        {"an unclosed quote", Header() + Row("a") + "b,\"never closed\n",
         "line 3: a quoted cell is never closed"},
        {"lines counted through quoted newlines",
         Header() + "a,\"x\n\ny\"" + Row("").substr(2) + Row("a"),
         "line 5: key \"a\" is already on line 2"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TranslationTable::Parse(c.csv, "t.csv", error)) << c.what;
        // Parse puts the name it was given before the message, so the cases leave it out. The
        // whole text is compared, and rewording a message means changing its case.
        EXPECT_EQ(error, "t.csv: " + c.error) << c.what;
    }
}

TEST(TranslationTable, AMissingFileIsRefused) {
    std::string error;
    EXPECT_FALSE(TranslationTable::Load("/nonexistent/translations.csv", error));
    // With no content to point into, the message has the path but no line number.
    EXPECT_EQ(error, "/nonexistent/translations.csv: cannot read the file");
}

}  // namespace
