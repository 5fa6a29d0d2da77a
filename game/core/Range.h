#pragma once

#include <string>

namespace game {

// A float range set per scene: spawn delays, areas, speeds.
struct Range {
    float Minimum = 0;
    float Maximum = 0;

    Range() = default;
    Range(float min, float max) : Minimum(min), Maximum(max) {}

    float Clamp(float value) const;
    bool LieWithin(float value) const { return Minimum <= value && value <= Maximum; }
    // Both ends possible.
    float GetRandom() const;
    // "[Range {0} To {1}]".
    std::string ToString() const;
};

}  // namespace game
