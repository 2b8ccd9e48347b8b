#pragma once

#include "progression/chests/IPrizeLottery.h"

namespace Kestrune {

// Draws NumWinnablePrizes different prizes, each remaining prize equally likely at every pick. The
// first NumGuaranteedPrizes of the list are won before any pick.
class LuckyDipLottery : public IPrizeLottery {
public:
    // Every prize is won.
    explicit LuckyDipLottery(PrizeList prizes);
    // Odds become equal shares; cards show them only when exactly one of several prizes is won.
    LuckyDipLottery(PrizeList prizes, int numWinnablePrizes, int numGuaranteedPrizes = 0);

    static void CalculateOdds(const PrizeList& prizes);

    const PrizeList& Prizes() const override { return prizes_; }
    int NumWinnablePrizes() const override { return numWinnablePrizes_; }
    int NumGuaranteedPrizes() const { return numGuaranteedPrizes_; }
    void SetPrizes(PrizeList prizes) { prizes_ = std::move(prizes); }
    void SetNumWinnablePrizes(int count) { numWinnablePrizes_ = count; }

    PrizeList RunLottery() override;

private:
    PrizeList prizes_;
    int numWinnablePrizes_;
    int numGuaranteedPrizes_;
};

}  // namespace Kestrune
