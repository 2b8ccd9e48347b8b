#pragma once

#include "services/offers/Offer.h"
#include "wolves/roster/ChestType.h"

namespace Kestrune {

// An offer that opens a chest: bought, the chest opens at once and the purchase counts as complete
// when its opening show is over.
class ChestOffer : public Offer {
public:
    ChestType chestType = ChestType::COMMON;

    void Purchase() override;
    void AllocatePurchase() override;
    void RaiseOfferPurchased() override;

private:
    bool waitingForShow_ = false;
};

}  // namespace Kestrune
