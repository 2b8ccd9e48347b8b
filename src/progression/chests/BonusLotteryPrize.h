#pragma once

#include "engine/Math.h"
#include "progression/chests/PrizeCategory.h"
#include "progression/chests/ResourceType.h"
#include "wolves/roster/Rarity.h"

namespace Kestrune {

// One bonus row of a chest asset.
struct BonusLotteryPrize {
    PrizeCategory prizeCategory = PrizeCategory::RESOURCE;
    ResourceType resourceType = ResourceType::GOLD;
    Rarity rarityLevel = Rarity::Common;
    glm::ivec2 minMaxQuantity{0, 0};  // x lowest, y highest, before any scaling
    float percentChance = 0.0f;
};

}  // namespace Kestrune
