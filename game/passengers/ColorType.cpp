/*
 * Translates a ColorType into its name, its tint and its symbol art, and a name back into a
 * ColorType. The switches list every enumerator without a default, so a compiler can warn when a
 * new colour is not handled; the return after each one covers other values.
 */
#include "game/passengers/ColorType.h"

namespace game {

std::string_view ColorName(ColorType color) {
    switch (color) {
        case ColorType::None:
            return "None";
        case ColorType::Yellow:
            return "Yellow";
        case ColorType::Blue:
            return "Blue";
        case ColorType::Green:
            return "Green";
        case ColorType::Red:
            return "Red";
        case ColorType::Purple:
            return "Purple";
        case ColorType::Black:
            return "Black";
    }
    // Reached only by a number outside the enumerators, such as one cast to ColorType.
    return "None";
}

// The game's colour table; anything that is no colour is half-transparent white.
engine::Rgba ColorOf(ColorType color) {
    switch (color) {
        case ColorType::Yellow:
            return {0.9686275f, 0.7019608f, 0.3019608f, 1};
        case ColorType::Blue:
            return {0.2078432f, 0.6901961f, 0.8470589f, 1};
        case ColorType::Green:
            return {0.2901961f, 0.937255f, 0.5803922f, 1};
        case ColorType::Red:
            return {1, 0.2627451f, 0.4039216f, 1};
        case ColorType::Purple:
            return {0.7294118f, 0.4f, 0.9686275f, 1};
        case ColorType::Black:
            return {0, 0, 0, 1};
        case ColorType::None:
            break;
    }
    return {1, 1, 1, 0.5f};
}

std::string_view SymbolArtOf(ColorType color) {
    switch (color) {
        case ColorType::Yellow:
            return "symbol_circle";
        case ColorType::Blue:
            return "symbol_square";
        case ColorType::Green:
            return "symbol_triangle";
        case ColorType::Red:
            return "symbol_diamond";
        case ColorType::Purple:
            return "symbol_star";
        case ColorType::Black:
            return "symbol_cross";
        // None shares the circle with Yellow, so a caller gets an art name for any value.
        case ColorType::None:
            break;
    }
    return "symbol_circle";
}

// Compares against ColorName, so the spellings live in one place. kTrainColors leaves None out,
// which is why it is tested separately. Case matters: "red" gives nothing.
std::optional<ColorType> ColorFromName(std::string_view name) {
    for (ColorType c : kTrainColors)
        if (ColorName(c) == name) return c;
    if (name == "None") return ColorType::None;
    return std::nullopt;
}

}  // namespace game
