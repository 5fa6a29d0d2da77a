#pragma once

#include <algorithm>
#include <span>

#include "engine/random/Random.h"
#include "game/core/NumberHelper.h"

namespace game {

class ArrayHelper {
public:
    // value wrapped into 0 .. max, truncated to an int.
    static int LoopIndex(int value, int max) {
        return static_cast<int>(
            NumberHelper::Wrap(static_cast<float>(value), static_cast<float>(max)));
    }
    // A random element; the array must not be empty.
    template <class T>
    static const T& SelectRandom(std::span<const T> array) {
        return array[engine::Random::Index(static_cast<int>(array.size()))];
    }
    template <class T>
    static bool InArray(const T& main, std::span<const T> array) {
        return std::find(array.begin(), array.end(), main) != array.end();
    }
};

}  // namespace game
