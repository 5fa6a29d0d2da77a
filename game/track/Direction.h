#pragma once

#include <cstdint>

namespace game {

// Travel along a track in the order of its sampled points is Forward.
enum class Direction : int32_t { Forward = 0, Backward = 1 };

}  // namespace game
