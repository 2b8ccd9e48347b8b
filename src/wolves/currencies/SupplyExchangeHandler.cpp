/*
 * Settles an exchange as payment first and credit second, and prices missing meat or gold through
 * one division that rounds up to whole gems.
 */
#include "wolves/currencies/SupplyExchangeHandler.h"

#include "core/util/MathUtility.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyExchangeData.h"

namespace Kestrune {

bool SupplyExchangeHandler::ExchangeSupply(const SupplyExchangeData& data) {
    if (!data.givenSupply || !data.recievedSupply) return false;
    // The payment is tried first, so a refusal returns before the received supply is touched.
    if (!data.givenSupply->UseSupply(data.numGivenSupply)) return false;
    data.recievedSupply->AddSupply(data.numRecievedSupply, true);
    return true;
}

int SupplyExchangeHandler::GetGemCostForMeatAmount(int meatAmount) {
    // For example, 31 missing meat at 30 per gem costs 2 gems.
    return MathUtility::IntDivisionRoundUp(meatAmount, MEAT_PER_GEM);
}

int SupplyExchangeHandler::GetGemCostForGoldAmount(int goldAmount) {
    return MathUtility::IntDivisionRoundUp(goldAmount, GOLD_PER_GEM);
}

}  // namespace Kestrune
