/*
 * Carries a colour as four floats, opaque white until set.
 */
#pragma once

namespace engine {

struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Rgba&) const = default;
};

}  // namespace engine
