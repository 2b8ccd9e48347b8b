/*
 * Runs the draws that are present, gathers their winners in one list and passes them to the
 * subscribers, who do the granting.
 */
#include "progression/chests/PrizeContainer.h"

#include "wolves/currencies/IVipSubscription.h"

namespace Kestrune {

namespace {
bool PlayerIsVip() {
    return IVipSubscription::PlayerIsVip();
}

void Append(PrizeList& to, const PrizeList& won) {
    to.insert(to.end(), won.begin(), won.end());
}
}  // namespace

void PrizeContainer::Open() {
    if (wolfDip) Append(finalWonPrizes, wolfDip->RunLottery());
    if (resourceDip) {
        Append(finalWonPrizes, resourceDip->RunLottery());
        if (PlayerIsVip()) {
            // Runs before the ability and bonus draws are appended, so bonus orbs are not doubled.
            // Three orbs become six; a later win rolls the quantity afresh, so doubling does not
            // build up.
            for (const auto& prize : finalWonPrizes) {
                const ResourceType resource = prize->PrizeItem->ResourceID;
                if (resource == ResourceType::BREEDING_ORB || resource == ResourceType::EVOLVE_ORB) {
                    prize->Quantity *= 2;
                }
            }
        }
    }
    if (abilityDip) Append(finalWonPrizes, abilityDip->RunLottery());
    if (bonusLotteries) Append(finalWonPrizes, bonusLotteries->RunLottery());
    if (ContainerOpened.HasSubscribers()) ContainerOpened.Raise(*this, ContainerOpenedArgs(finalWonPrizes));
    // Emptied so that another Open does not hand out these prizes again.
    finalWonPrizes.clear();
}

}  // namespace Kestrune
