/*
 * Clamps to, draws from and prints a float range; the ends are used as given, so Minimum is
 * expected not to exceed Maximum.
 */
#include "game/core/Range.h"

#include "engine/random/Random.h"
#include "game/core/NumberText.h"

namespace game {

float Range::Clamp(float value) const {
    if (value < Minimum) return Minimum;
    if (value > Maximum) return Maximum;
    return value;
}

float Range::GetRandom() const {
    return engine::Random::Between(Minimum, Maximum);
}

std::string Range::ToString() const {
    return "[Range " + NumberText(Minimum) + " To " + NumberText(Maximum) + "]";
}

}  // namespace game
