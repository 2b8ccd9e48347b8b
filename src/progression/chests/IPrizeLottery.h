#pragma once

#include "progression/chests/Prize.h"

namespace Kestrune {

// A draw over a list of prizes.
class IPrizeLottery {
public:
    virtual ~IPrizeLottery() = default;
    virtual const PrizeList& Prizes() const = 0;
    virtual int NumWinnablePrizes() const = 0;
    // The won prizes in the order won, each with its quantity rolled as it was won.
    virtual PrizeList RunLottery() = 0;
};

}  // namespace Kestrune
