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
    bool IsWithin(float value) const {
        return static_cast<float>(Minimum) <= value && value <= static_cast<float>(Maximum);
    }
    // Both ends included.
    int GetRandom() const;
    // "[Range {0} To {1}]".
    std::string ToString() const;
};

}  // namespace game
