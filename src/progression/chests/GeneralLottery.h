#pragma once

#include "progression/chests/IPrizeLottery.h"

namespace Kestrune {

// Independent percent trials in list order; the walk stops once NumWinnablePrizes have been won
// (checked after each win, so a cap of 0 still allows one).
class GeneralLottery : public IPrizeLottery {
public:
    GeneralLottery(PrizeList prizes, int numWinnablePrizes)
        : prizes_(std::move(prizes)), numWinnablePrizes_(numWinnablePrizes) {}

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
