#pragma once

#include "progression/IPrizeLottery.h"

namespace Kestrune {

// Draws NumWinnablePrizes different prizes, each remaining prize equally likely at every pick.
class LuckyDipLottery : public IPrizeLottery {
public:
    // Every prize is won.
    explicit LuckyDipLottery(PrizeList prizes);
    // Odds become equal shares; cards show them only when exactly one of several prizes is won.
    LuckyDipLottery(PrizeList prizes, int numWinnablePrizes);

    static void CalculateOdds(const PrizeList& prizes);

    const PrizeList& Prizes() const override { return prizes_; }
    int NumWinnablePrizes() const override { return numWinnablePrizes_; }
    void SetPrizes(PrizeList prizes) { prizes_ = std::move(prizes); }
    void SetNumWinnablePrizes(int count) { numWinnablePrizes_ = count; }

    PrizeList RunLottery() override;

private:
    PrizeList prizes_;
    int numWinnablePrizes_;
};

}  // namespace Kestrune
