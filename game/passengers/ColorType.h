#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Rgba.h"

namespace game {

enum class ColorType : int32_t {
    None = 0,
    Yellow = 1,
    Blue = 2,
    Green = 3,
    Red = 4,
    Purple = 5,
    Black = 6
};

// The six colours a train, station or passenger can have, in order.
inline constexpr ColorType kTrainColors[] = {ColorType::Yellow, ColorType::Blue,
                                             ColorType::Green,  ColorType::Red,
                                             ColorType::Purple, ColorType::Black};

std::string_view ColorName(ColorType color);
// The game's palette: one clear colour per kind, readable on the green ground.
engine::Rgba ColorOf(ColorType color);
// The shape each colour carries too, as an art name: circle, square, triangle, …
std::string_view SymbolArtOf(ColorType color);
// "Red" → Red; none for a name that is not a colour.
std::optional<ColorType> ColorFromName(std::string_view name);

}  // namespace game
