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

engine::Rgba ColorOf(ColorType color) {
    auto hex = [](unsigned rgb) {
        return engine::Rgba{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                            static_cast<float>(rgb & 0xFF) / 255.0f, 1};
    };
    switch (color) {
        case ColorType::None:
            return hex(0xFFFFFF);
        case ColorType::Yellow:
            return hex(0xF4C430);
        case ColorType::Blue:
            return hex(0x2F7CF6);
        case ColorType::Green:
            return hex(0x1FA463);
        case ColorType::Red:
            return hex(0xE63946);
        case ColorType::Purple:
            return hex(0x8E5CD9);
        case ColorType::Black:
            return hex(0x3A3D4A);
    }
    return hex(0xFFFFFF);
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
        case ColorType::None:
            break;
    }
    return "symbol_circle";
}

std::optional<ColorType> ColorFromName(std::string_view name) {
    for (ColorType c : kTrainColors)
        if (ColorName(c) == name) return c;
    if (name == "None") return ColorType::None;
    return std::nullopt;
}

}  // namespace game
