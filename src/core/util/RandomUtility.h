#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace Kestrune {

class RandomUtility {
public:
    RandomUtility() = delete;

    // Draws r from 0 to 1 (both ends) and gives the first index whose running sum of odds reaches r;
    // -1 when the odds never reach it or there are none. Callers must handle -1.
    static int GetRandomChoiceIndex(std::span<const float> choiceOdds);

    // In place: item i swaps with a uniformly drawn j in i..count-1, for i up to count-2.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) {
            const int j = engine::Random::Shared().Range(i, count);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
};

}  // namespace Kestrune
