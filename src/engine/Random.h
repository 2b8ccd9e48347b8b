#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// The one seedable random source of the game. Integer ranges exclude the maximum, float ranges
// include both ends. Tests seed it or script the unit values it draws.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5EED);

    void Seed(std::uint64_t seed);
    // The next draws of Value() come from `values` in order (cycling); integer and float ranges
    // are derived from them. An empty list returns to the seeded generator.
    void Script(std::vector<float> values);

    float Value();                               // [0, 1], both ends included
    int Range(int min, int maxExclusive);        // [min, max), or min when max <= min
    float Range(float min, float maxInclusive);  // [min, max]
    std::uint32_t NextU32();

    // A source of its own, seeded from this one's next draw (xor `salt`) without moving this one on:
    // for draws that must leave every other seeded draw as it was.
    Random Branch(std::uint32_t salt = 0) const;

    // The game's shared source.
    static Random& Shared();

private:
    std::uint64_t state_[2];
    std::vector<float> script_;
    std::size_t scriptIndex_ = 0;
};

}  // namespace engine
