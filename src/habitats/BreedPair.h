#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Kestrune {

// The key of the breeding table: two kind ids in either order make the same pair.
struct BreedPair {
    int Parent1 = 0;  // the smaller kind id
    int Parent2 = 0;  // the larger kind id

    constexpr BreedPair() = default;
    constexpr BreedPair(int a, int b) : Parent1(std::min(a, b)), Parent2(std::max(a, b)) {}

    constexpr bool operator==(const BreedPair&) const = default;

    constexpr std::int32_t HashCode() const {
        return static_cast<std::int32_t>(8993 + 23 * Parent1 + Parent2);
    }
};

struct BreedPairHash {
    std::size_t operator()(const BreedPair& pair) const { return static_cast<std::size_t>(pair.HashCode()); }
};

}  // namespace Kestrune
