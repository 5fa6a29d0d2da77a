/*
 * Loads a JSON file and turns its values into checked engine types. Parse reports failure through
 * its return value and `error`, while the field readers throw JsonRefusal at the first mismatch,
 * so a caller needs a catch around them. Callers pass the field's path along, and nested readers
 * extend it to pinpoint the bad value.
 */
#include "engine/storage/JsonReader.h"

#include <cmath>
#include <fstream>

namespace engine {

std::optional<JsonReader::Json> JsonReader::Parse(const std::filesystem::path& file,
                                                  std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot read the file";
        return std::nullopt;
    }
    // With exceptions turned off, bad syntax yields a discarded value, which is tested next.
    Json value = Json::parse(in, nullptr, false);
    if (value.is_discarded()) {
        error = file.string() + ": not valid JSON";
        return std::nullopt;
    }
    return value;
}

void JsonReader::Object(const Json& value, const std::string& field,
                        std::initializer_list<const char*> known) {
    if (!value.is_object())
        throw JsonRefusal(field.empty() ? "(top)" : field, "expected an object");
    for (const auto& [key, unused] : value.items()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        // An unknown key "x" inside "car" is reported as "car.x", and at the top level as just
        // "x". Missing keys are not noticed here.
        if (!found)
            throw JsonRefusal(field.empty() ? key : std::string(field).append(".").append(key),
                              "unknown field");
    }
}

float JsonReader::Number(const Json& value, const std::string& field, float min, float max) {
    if (!value.is_number()) throw JsonRefusal(field, "expected a number");
    double v = value.get<double>();
    // NaN compares false with both bounds, so the range test alone would let it through.
    if (!std::isfinite(v) || v < min || v > max)
        throw JsonRefusal(
            field, value.dump() + " is outside " + Json(min).dump() + ".." + Json(max).dump());
    return static_cast<float>(v);
}

int JsonReader::Whole(const Json& value, const std::string& field, int min, int max) {
    // The test is on how the number was written: 3 passes, but 3.0 is stored as a float and
    // refused.
    if (!value.is_number_integer()) throw JsonRefusal(field, "expected a whole number");
    // Read wide, so a huge number is refused rather than wrapped.
    double v = value.get<double>();
    if (v < min || v > max)
        throw JsonRefusal(field, value.dump() + " is outside " + std::to_string(min) + ".." +
                                     std::to_string(max));
    // A double holds every 32-bit int exactly, so nothing is lost once the range is checked.
    return static_cast<int>(v);
}

bool JsonReader::Flag(const Json& value, const std::string& field) {
    if (!value.is_boolean()) throw JsonRefusal(field, "expected true or false");
    return value.get<bool>();
}

std::string JsonReader::Text(const Json& value, const std::string& field, bool nonEmpty) {
    if (!value.is_string()) throw JsonRefusal(field, "expected a text");
    std::string text = value.get<std::string>();
    if (nonEmpty && text.empty()) throw JsonRefusal(field, "expected a non-empty text");
    return text;
}

Vec2 JsonReader::Pair(const Json& value, const std::string& field, float min, float max) {
    if (!value.is_array() || value.size() != 2) throw JsonRefusal(field, "expected [x, y]");
    return {Number(value[0], field + "[0]", min, max), Number(value[1], field + "[1]", min, max)};
}

Rgba JsonReader::Color(const Json& value, const std::string& field) {
    // A value that is not a string becomes empty text, fails the length test and gets the same
    // message as a malformed colour.
    std::string text = value.is_string() ? value.get<std::string>() : std::string();
    bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
               text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) throw JsonRefusal(field, "expected \"#rrggbb\" or \"#rrggbbaa\"");
    // The digits were checked above, so stoi cannot throw. "#ff8000" gives 1, 128 / 255 = 0.502
    // and 0, with alpha 1 because it has no fourth pair.
    auto channel = [&text](size_t at) {
        return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

}  // namespace engine
