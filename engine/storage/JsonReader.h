#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Rgba.h"
#include "engine/math/Vec2.h"

namespace engine {

// Carries the field being read, so every refusal names it. Thrown and caught inside
// one reader only; readers hand back "file: field: reason".
struct JsonRefusal : std::runtime_error {
    JsonRefusal(const std::string& field, const std::string& reason)
        : std::runtime_error(field + ": " + reason) {}
};

// Strict reading of our data files: wrong types, values out of range and unknown
// fields are refused, never guessed at.
class JsonReader {
public:
    using Json = nlohmann::json;

    // The whole file as JSON, or none with "file: reason".
    static std::optional<Json> Parse(const std::filesystem::path& file, std::string& error);

    // An object holding no fields beyond `known`.
    static void Object(const Json& value, const std::string& field,
                       std::initializer_list<const char*> known);
    static float Number(const Json& value, const std::string& field, float min, float max);
    static int Whole(const Json& value, const std::string& field, int min, int max);
    static bool Flag(const Json& value, const std::string& field);
    static std::string Text(const Json& value, const std::string& field, bool nonEmpty = false);
    // [x, y], each within min..max.
    static Vec2 Pair(const Json& value, const std::string& field, float min, float max);
    // "#rrggbb" or "#rrggbbaa".
    static Rgba Color(const Json& value, const std::string& field);
};

}  // namespace engine
