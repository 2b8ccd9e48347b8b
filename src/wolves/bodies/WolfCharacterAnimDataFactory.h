#pragma once

#include <vector>

#include "wolves/bodies/WeightedCharacterAnimData.h"

namespace Kestrune {

// The idle lists of display wolves; every call builds new animations.
class WolfCharacterAnimDataFactory {
public:
    WolfCharacterAnimDataFactory() = delete;

    static constexpr int FLYING_TIME = 5;
    static constexpr int FLYING_VELZ = 4;

    // "hit", "attack1", "attack2", "ranged", each of weight 1.
    static std::vector<WeightedCharacterAnimData> GetGroundedWolfAnimationData();
    // A flight first, then the grounded list.
    static std::vector<WeightedCharacterAnimData> GetFlyingWolfAnimationData();
    static std::vector<WeightedCharacterAnimData> GetWolfAnimationData(bool isFlying);
};

}  // namespace Kestrune
