/*
 * The game's two modes, with fixed 32-bit integer values.
 */
#pragma once

#include <cstdint>

namespace game {

enum class GameMode : int32_t { Timed = 0, Endless = 1 };

}  // namespace game
