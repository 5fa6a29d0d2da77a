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
          probablity(Array.size(), maxPossibleSameSelect),
          threshold(maxPossibleSameSelect),
          sumOfProbabililty(maxPossibleSameSelect * static_cast<int>(Array.size())) {}

    T Select() {
        int r = sumOfProbabililty > 0 ? engine::Random::Between(1, sumOfProbabililty) : 1;
        int chosen = -1;
        for (size_t i = 0; i < Array.size(); ++i) {
            r -= probablity[i];
            if (chosen < 0 && r <= 0) {
                chosen = static_cast<int>(i);
                if (probablity[i] > 0) {
                    --probablity[i];
                    --sumOfProbabililty;
                }
            } else {
                if (probablity[i] < threshold) {
                    ++probablity[i];
                    ++sumOfProbabililty;
                }
            }
        }
        return Array.empty() ? T{} : Array[chosen < 0 ? 0 : chosen];
    }

    const std::vector<int>& Weights() const { return probablity; }
    int Sum() const { return sumOfProbabililty; }

private:
    std::vector<T> Array;
    std::vector<int> probablity;
    int threshold;
    int sumOfProbabililty;
};

}  // namespace game
