/*
 * Provides two-component float arithmetic by value; the binary operators return new vectors and
 * the compound ones assign through them.
 */
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Compares by value: 0 equals -0, and a NaN differs even from itself.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Enough for comparing lengths, without the square root.
    constexpr float SqrLength() const { return x * x + y * y; }
    // The zero vector stays zero instead of turning into NaNs.
    Vec2 Normalized() const {
        float len = Length();
        // Any length of 1e-5 or less counts as zero: (3e-6, 4e-6), of length 5e-6, gives (0, 0).
        return len > 1e-5f ? *this / len : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t isn't clamped: from 2 to 4, a t of 1.5 gives 5.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    // Equal to the bit, so -0 is not 0: for answers kept while their inputs stay the same.
    static constexpr bool SameBits(float a, float b) {
        // Unlike with ==, a NaN matches itself here, so an answer kept for a NaN input still
        // counts as current.
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    }
    static constexpr bool SameBits(Vec2 a, Vec2 b) {
        return SameBits(a.x, b.x) && SameBits(a.y, b.y);
    }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

}  // namespace engine
