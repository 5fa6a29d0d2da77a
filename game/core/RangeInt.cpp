/*
 * Clamps to, draws from and prints an integer range.
 */
#include "game/core/RangeInt.h"

#include <algorithm>

#include "engine/random/Random.h"

namespace game {

float RangeInt::Clamp(int value) const {
    // If Minimum is above Maximum, the outer max wins and Minimum is returned.
    return static_cast<float>(std::max(Minimum, std::min(Maximum, value)));
}

int RangeInt::GetRandom() const {
    return engine::Random::Between(Minimum, Maximum);
}

std::string RangeInt::ToString() const {
    return "[Range " + std::to_string(Minimum) + " To " + std::to_string(Maximum) + "]";
}

}  // namespace game
