#include "services/offers/ChestOffer.h"

#include "engine/Log.h"
#include "engine/Service.h"
#include "services/offers/IOfferChestOpener.h"

namespace Kestrune {

void ChestOffer::Purchase() {
    // Refused before any payment: gems taken for a chest that cannot open would be lost.
    if (!engine::Service<IOfferChestOpener>::Find()) {
        engine::Log::Error("No chest opener is installed; the chest offer " + UNIQUE_OFFER_NAME_TERM +
                           " is not sold");
        return;
    }
    Offer::Purchase();
}

void ChestOffer::AllocatePurchase() {
    Offer::AllocatePurchase();
    IOfferChestOpener* opener = engine::Service<IOfferChestOpener>::Find();
    if (!opener) return;
    HideOffer();
    waitingForShow_ = true;
    engine::Ref<Offer> self(this);
    if (!opener->OpenChest(chestType, [self] {
            if (self) self->RaiseOfferPurchased();
        })) {
        engine::Log::Error("The chest of offer " + UNIQUE_OFFER_NAME_TERM + " could not be opened");
        waitingForShow_ = false;
    }
}

void ChestOffer::RaiseOfferPurchased() {
    if (!waitingForShow_) return;
    waitingForShow_ = false;
    Offer::RaiseOfferPurchased();
}

}  // namespace Kestrune
