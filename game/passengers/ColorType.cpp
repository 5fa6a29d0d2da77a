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
    return "None";
}

std::optional<ColorType> ColorFromName(std::string_view name) {
    for (ColorType c : kTrainColors)
        if (ColorName(c) == name) return c;
    if (name == "None") return ColorType::None;
    return std::nullopt;
}

}  // namespace game
