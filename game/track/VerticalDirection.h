#pragma once

#include <cstdint>

namespace game {

// The side of a track a station stands on.
enum class VerticalDirection : int32_t { Top = 0, Down = 1 };

}  // namespace game
