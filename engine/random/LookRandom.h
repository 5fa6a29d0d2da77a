#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A generator of its own for what only changes the look (particles, clouds, camera
// shake), so drawing never draws a number the game's rules would have used.
class LookRandom {
public:
    static void Seed(uint32_t seed) { Generator().seed(seed); }
    // Uniform in [0, 1].
    static float Value() {
        return static_cast<float>(static_cast<double>(Generator()()) / 4294967295.0);
    }
    static float Between(float min, float max) { return min + (max - min) * Value(); }
    static bool Coin() { return Value() < 0.5f; }

private:
    static std::mt19937& Generator() {
        static std::mt19937 generator(7);
        return generator;
    }
};

}  // namespace engine
