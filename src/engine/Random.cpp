/*
 * Draws numbers from a two-word generator state, or from a list of unit values while a script is
 * set. Value() and the integer Range() check for the script, the float Range() follows Value(),
 * and NextU32() ignores it.
 */
#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances its argument, so the second call yields a different word and the state
    // cannot be all zero, where the generator would stick.
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
    script_.clear();
    scriptIndex_ = 0;
}

void Random::Script(std::vector<float> values) {
    script_ = std::move(values);
    scriptIndex_ = 0;
}

std::uint32_t Random::NextU32() {
    // xorshift128+
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<std::uint32_t>((state_[1] + s0) >> 32);
}

float Random::Value() {
    if (!script_.empty()) {
        float v = script_[scriptIndex_];
        scriptIndex_ = (scriptIndex_ + 1) % script_.size();
        return std::clamp(v, 0.0f, 1.0f);
    }
    // 24 bits fit a float exactly, and dividing by the largest such value makes 1.0 reachable.
    constexpr std::uint32_t kMax = (1u << 24) - 1;
    return static_cast<float>(NextU32() >> 8) / static_cast<float>(kMax);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::int64_t span = static_cast<std::int64_t>(maxExclusive) - min;
    if (!script_.empty()) {
        auto offset = static_cast<std::int64_t>(std::floor(static_cast<double>(Value()) * span));
        // For Range(0, 6) a scripted 0.5 gives 3, while 1.0 gives 6 and is cut to 5.
        return static_cast<int>(min + std::min(offset, span - 1));
    }
    return static_cast<int>(min + static_cast<std::int64_t>(NextU32() % static_cast<std::uint64_t>(span)));
}

float Random::Range(float min, float maxInclusive) {
    return min + (maxInclusive - min) * Value();
}

Random Random::Branch(std::uint32_t salt) const {
    Random copy = *this;
    // The new source starts without the script.
    return Random(copy.NextU32() ^ salt);
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace engine
