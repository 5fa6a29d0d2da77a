/*
 * Picks the channel whose volume scales a sound's own volume.
 */
#pragma once

#include <cstdint>

namespace game {

enum class GameSoundType : int32_t { Music = 0, Sound = 1 };

}  // namespace game
