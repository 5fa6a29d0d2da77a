#pragma once

#include <utility>
#include <vector>

#include "engine/random/Random.h"

namespace game {

// Picks items at random while keeping any one from coming up more than
// `maxPossibleSameSelect` times in a row: a pick costs the item a unit of weight,
// every other item regains one.
template <class T>
class WeightedRandomSelector {
public:
    explicit WeightedRandomSelector(std::vector<T> array, int maxPossibleSameSelect = 3)
        : Array(std::move(array)),
          probability(Array.size(), maxPossibleSameSelect),
          threshold(maxPossibleSameSelect),
          sumOfProbability(maxPossibleSameSelect * static_cast<int>(Array.size())) {}

    T Select() {
        int r = sumOfProbability > 0 ? engine::Random::Between(1, sumOfProbability) : 1;
        int chosen = -1;
        for (size_t i = 0; i < Array.size(); ++i) {
            r -= probability[i];
            if (chosen < 0 && r <= 0) {
                chosen = static_cast<int>(i);
                if (probability[i] > 0) {
                    --probability[i];
                    --sumOfProbability;
                }
            } else {
                if (probability[i] < threshold) {
                    ++probability[i];
                    ++sumOfProbability;
                }
            }
        }
        return Array.empty() ? T{} : Array[chosen < 0 ? 0 : chosen];
    }

    const std::vector<int>& Weights() const { return probability; }
    int Sum() const { return sumOfProbability; }

private:
    std::vector<T> Array;
    std::vector<int> probability;
    int threshold;
    int sumOfProbability;
};

}  // namespace game
