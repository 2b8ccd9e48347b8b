#pragma once

#include "progression/chests/Prize.h"

namespace Kestrune {

class PrizeFilterer {
public:
    // The prizes whose item has that category, in their order.
    static PrizeList FilterPrizes(const PrizeList& prizes, PrizeCategory category) {
        PrizeList kept;
        for (const auto& prize : prizes) {
            if (prize->PrizeItem->PrizeCategory == category) kept.push_back(prize);
        }
        return kept;
    }
};

}  // namespace Kestrune
