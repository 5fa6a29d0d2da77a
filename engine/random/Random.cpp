/*
 * One generator, seeded with 1 until Seed is called, feeds all draws, so results depend on the
 * order of calls.
 */
#include "engine/random/Random.h"

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(1);
    return generator;
}

void Random::Seed(uint32_t seed) {
    Generator().seed(seed);
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(Generator()()) / 4294967295.0);
}

float Random::Between(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Between(int min, int max) {
    if (max < min) std::swap(min, max);
    // In 32 bits the full int range, 2^32 values, would wrap to a span of 0.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<int64_t>(Generator()() % span));
}

int Random::Index(int count) {
    return count <= 0 ? 0 : Between(0, count - 1);
}

}  // namespace engine
