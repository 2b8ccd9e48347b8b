#pragma once

#include <memory>
#include <vector>

#include "progression/chests/PrizeItem.h"

namespace Kestrune {

// One entry of a lottery. Made fresh for every container; a won prize is the same object as the
// one the lottery lists, with its quantity rolled.
class Prize {
public:
    Prize(std::shared_ptr<Kestrune::PrizeItem> item, int minQuantity, int maxQuantity, float odds)
        : PrizeItem(std::move(item)),
          MinItemQuantity(minQuantity),
          MaxItemQuantity(maxQuantity),
          Odds(odds) {}

    // Quantity = a uniform integer in [min, max), or min when the two are equal.
    void GenerateQuantityValue();

    std::shared_ptr<Kestrune::PrizeItem> PrizeItem;
    int Quantity = 0;
    int MinItemQuantity;
    int MaxItemQuantity;
    float Odds;  // percent
    bool canShowOdds = true;
};

using PrizeList = std::vector<std::shared_ptr<Prize>>;

}  // namespace Kestrune
