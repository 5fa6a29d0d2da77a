#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// assets/fonts.json: for each language (by name) the family of its regular and of its
// bold text, and the families that supply glyphs a language's own font lacks, in the
// order they are tried. Families are names fontconfig knows.
struct FontTable {
    struct Families {
        std::string Regular;
        std::string Bold;
    };
    std::map<std::string, Families, std::less<>> Languages;
    std::vector<std::string> Fallbacks;

    // Refuses with "file: field: reason".
    static std::optional<FontTable> Parse(std::string_view text, const std::string& fileName,
                                          std::string& error);
    static std::optional<FontTable> Load(const std::filesystem::path& path, std::string& error);
};

}  // namespace engine
