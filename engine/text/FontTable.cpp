#include "engine/text/FontTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

struct Refusal : std::runtime_error {
    Refusal(const std::string& field, const std::string& reason)
        : std::runtime_error(field + ": " + reason) {}
};

std::string ReadFamily(const json& value, const std::string& field) {
    if (!value.is_string() || value.get<std::string>().empty())
        throw Refusal(field, "expected a non-empty family name");
    return value.get<std::string>();
}

void OnlyFields(const json& object, std::initializer_list<const char*> known,
                const std::string& field) {
    for (const auto& [key, _] : object.items()) {
        bool found = false;
        for (const char* k : known) found |= key == k;
        if (found) continue;
        std::string name = field;
        if (!name.empty()) name += '.';
        throw Refusal(name += key, "unknown field");
    }
}

}  // namespace

std::optional<FontTable> FontTable::Parse(std::string_view text, const std::string& fileName,
                                          std::string& error) {
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = fileName + ": not valid JSON";
        return std::nullopt;
    }
    try {
        if (!document.is_object()) throw Refusal("(top)", "expected an object");
        OnlyFields(document, {"languages", "fallbacks"}, "");
        FontTable table;
        const json& languages = document.value("languages", json());
        if (!languages.is_object() || languages.empty())
            throw Refusal("languages", "expected an object of languages");
        for (const auto& [name, entry] : languages.items()) {
            std::string field = "languages." + name;
            if (!entry.is_object()) throw Refusal(field, "expected {\"regular\", \"bold\"}");
            OnlyFields(entry, {"regular", "bold"}, field);
            table.Languages[name] = {ReadFamily(entry.value("regular", json()), field + ".regular"),
                                     ReadFamily(entry.value("bold", json()), field + ".bold")};
        }
        const json& fallbacks = document.value("fallbacks", json::array());
        if (!fallbacks.is_array()) throw Refusal("fallbacks", "expected a list of family names");
        for (size_t i = 0; i < fallbacks.size(); ++i)
            table.Fallbacks.push_back(
                ReadFamily(fallbacks[i], "fallbacks[" + std::to_string(i) + "]"));
        return table;
    } catch (const Refusal& refusal) {
        error = fileName + ": " + refusal.what();
    } catch (const json::exception& e) {
        error = fileName + ": " + e.what();
    }
    return std::nullopt;
}

std::optional<FontTable> FontTable::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot read the file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string(), error);
}

}  // namespace engine
