#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The translation table: one CSV file, a "key" column and one column per language named
// as below. A table that breaks a rule is refused with "file: line N: reason".
class TranslationTable {
public:
    // The languages in value order; also the table's column names.
    static constexpr std::array<std::string_view, 20> kLanguageNames = {
        "English",      "Arabic",  "Chinese",    "Danish",  "Dutch",    "Finnish",   "French",
        "German",       "Hindi",   "Indonesian", "Italian", "Japanese", "Korean",    "PortugueseBR",
        "PortuguesePT", "Russian", "Spanish",    "Thai",    "Turkish",  "Vietnamese"};
    static constexpr size_t kLanguageCount = kLanguageNames.size();

    struct Row {
        std::string Key;
        std::array<std::string, kLanguageCount> Texts;  // indexed by language value
    };

    static std::optional<TranslationTable> Load(const std::filesystem::path& path,
                                                std::string& error);
    static std::optional<TranslationTable> Parse(std::string_view csv, const std::string& fileName,
                                                 std::string& error);

    // The language's value, if the name is one of ours.
    static std::optional<size_t> LanguageIndex(std::string_view name);

    // The rows in file order.
    const std::vector<Row>& Rows() const { return rows; }

    // The text of `key` in `language`; else nothing, with "Translation not found: key" or
    // "Language not found: name" in `error`.
    std::optional<std::string_view> Find(std::string_view key, std::string_view language,
                                         std::string& error) const;

private:
    std::vector<Row> rows;
    std::map<std::string, size_t, std::less<>> rowOfKey;
};

}  // namespace game
