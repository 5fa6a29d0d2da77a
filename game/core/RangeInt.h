#pragma once

#include <string>

namespace game {

// An int range set per scene: counts, indexes.
struct RangeInt {
    int Minimum = 0;
    int Maximum = 0;

    RangeInt() = default;
    RangeInt(int min, int max) : Minimum(min), Maximum(max) {}

    float Clamp(int value) const;
    bool IsWithin(float value) const { return Minimum <= value && value <= Maximum; }
    // Both ends included.
    int GetRandom() const;
    // "[Range {0} To {1}]".
    std::string ToString() const;
};

}  // namespace game
