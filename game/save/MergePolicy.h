#pragma once

#include <cstdint>

namespace game {

// How the device copy and the cloud copy of a cloud integer are merged.
enum class MergePolicy : int16_t { Latest = 0, Highest = 1, Lowest = 2 };

const char* MergePolicyName(MergePolicy policy);

// Whether `candidate`, written at `candidateAt`, wins over `held`, written at `heldAt`.
bool MergePolicyPrefers(MergePolicy policy, int candidate, int64_t candidateAt, int held,
                        int64_t heldAt);

}  // namespace game
