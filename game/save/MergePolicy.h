#pragma once

#include <cstdint>

namespace game {

// How the device copy and the cloud copy of a cloud integer are merged.
enum class MergePolicy : int16_t { Latest = 0, Highest = 1, Lowest = 2 };

const char* MergePolicyName(MergePolicy policy);

}  // namespace game
