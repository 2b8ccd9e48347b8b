#pragma once

#include <memory>

#include "progression/chests/ChestModelKind.h"
#include "progression/chests/PrizeContainer.h"
#include "wolves/roster/ChestType.h"

namespace Kestrune {

// A chest asset: what a chest of one kind may hold.
class IChestPrizeData {
public:
    virtual ~IChestPrizeData() = default;
    // A fresh container for that player level.
    virtual std::unique_ptr<PrizeContainer> CreatePrizeContainer(int playerLevel) = 0;

    ChestType chestType = ChestType::COMMON;
    ChestModelKind chestModelKind = ChestModelKind::Chest1;
};

}  // namespace Kestrune
