/*
 * Names the merge policies and settles which of two values wins: the larger, the smaller or the
 * later written. A tie keeps the held value, as every comparison is strict.
 */
#include "game/save/MergePolicy.h"

namespace game {

const char* MergePolicyName(MergePolicy policy) {
    switch (policy) {
        case MergePolicy::Latest:
            return "Latest";
        case MergePolicy::Highest:
            return "Highest";
        case MergePolicy::Lowest:
            return "Lowest";
    }
    // Reached only by a number outside the enum, which a cast can produce.
    return "Latest";
}

bool MergePolicyPrefers(MergePolicy policy, int candidate, int64_t candidateAt, int held,
                        int64_t heldAt) {
    switch (policy) {
        case MergePolicy::Highest:
            return candidate > held;
        case MergePolicy::Lowest:
            return candidate < held;
        case MergePolicy::Latest:
            return candidateAt > heldAt;
    }
    return false;
}

}  // namespace game
