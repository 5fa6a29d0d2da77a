/*
 * Turns the JSON font table into a FontTable, or into one error line that starts with the file's
 * name. Loading reads the text and passes it to the parser, where refusals from the checks travel
 * as exceptions and are caught before they reach the caller.
 */
#include "engine/text/FontTable.h"

#include <nlohmann/json.hpp>

#include "engine/platform/TextFile.h"
#include "engine/storage/JsonReader.h"

namespace engine {
namespace {

using nlohmann::json;

// A missing key arrives here as a JSON null, which is no string, so absent, mistyped and empty
// names end in the same refusal.
std::string ReadFamily(const json& value, const std::string& field) {
    if (!value.is_string() || value.get<std::string>().empty())
        throw JsonRefusal(field, "expected a non-empty family name");
    return value.get<std::string>();
}

}  // namespace

std::optional<FontTable> FontTable::Parse(std::string_view text, const std::string& fileName,
                                          std::string& error) {
    // With exceptions switched off, malformed text yields a discarded value instead of a throw.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = fileName + ": not valid JSON";
        return std::nullopt;
    }
    try {
        JsonReader::Object(document, "", {"languages", "fallbacks"});
        FontTable table;
        // An absent key becomes null and fails the object test below: at least one language is
        // required.
        const json& languages = document.value("languages", json());
        if (!languages.is_object() || languages.empty())
            throw JsonRefusal("languages", "expected an object of languages");
        for (const auto& [name, entry] : languages.items()) {
            // The path grows with the nesting, so an empty bold name of a language "Thai" is
            // reported for "languages.Thai.bold".
            std::string field = "languages." + name;
            if (!entry.is_object()) throw JsonRefusal(field, "expected {\"regular\", \"bold\"}");
            JsonReader::Object(entry, field, {"regular", "bold"});
            table.Languages[name] = {ReadFamily(entry.value("regular", json()), field + ".regular"),
                                     ReadFamily(entry.value("bold", json()), field + ".bold")};
        }
        // Fallbacks may be left out: the default is an empty list, which adds nothing.
        const json& fallbacks = document.value("fallbacks", json::array());
        if (!fallbacks.is_array())
            throw JsonRefusal("fallbacks", "expected a list of family names");
        for (size_t i = 0; i < fallbacks.size(); ++i)
            table.Fallbacks.push_back(
                ReadFamily(fallbacks[i], "fallbacks[" + std::to_string(i) + "]"));
        return table;
    } catch (const JsonRefusal& refusal) {
        error = fileName + ": " + refusal.what();
    } catch (const json::exception& e) {
        error = fileName + ": " + e.what();
    }
    return std::nullopt;
}

std::optional<FontTable> FontTable::Load(const std::filesystem::path& path, std::string& error) {
    std::optional<std::string> text = TextFile::Read(path, error);
    if (!text) return std::nullopt;
    return Parse(*text, path.string(), error);
}

}  // namespace engine
