#pragma once

namespace Kestrune {

struct SupplyExchangeData;

// Pays for and hands over exchange offers, and prices missing meat and gold in gems at fixed rates
// (rounded up; an amount of 0 still costs a gem).
class SupplyExchangeHandler {
public:
    static constexpr int MEAT_PER_GEM = 30;
    static constexpr int GOLD_PER_GEM = 120;

    // Spends the given supply, then adds the received one; false, changing nothing, when it cannot be paid.
    bool ExchangeSupply(const SupplyExchangeData& data);

    static int GetGemCostForMeatAmount(int meatAmount);
    static int GetGemCostForGoldAmount(int goldAmount);
};

}  // namespace Kestrune
