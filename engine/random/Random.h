#pragma once

#include <cstdint>
#include <random>
#include <utility>

namespace engine {

// The shared random generator. Our own mapping from raw draws keeps every platform's
// standard library giving the same numbers for the same seed.
class Random {
public:
    static void Seed(uint32_t seed);
    // Uniform in [0, 1], both ends possible.
    static float Value();
    // Uniform between min and max, both ends possible.
    static float Between(float min, float max);
    // Uniform from min to max, both included.
    static int Between(int min, int max);
    // 0 .. count - 1; 0 when count is 0.
    static int Index(int count);

private:
    static std::mt19937& Generator();
};

}  // namespace engine
