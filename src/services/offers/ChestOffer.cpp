/*
 * Sells a chest through the base offer's payment flow and delays the purchase event until the
 * opening show reports back. AllocatePurchase sets waitingForShow_, and RaiseOfferPurchased lets
 * one event through for it. The chest model follows hasSpawnedChest, which is reset whenever the
 * model is cleared.
 */
#include "services/offers/ChestOffer.h"

#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "services/offers/ChestOfferUI.h"
#include "services/offers/IOfferChestDisplay.h"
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
    // Set before OpenChest, because an opener may run the callback before it returns, and the
    // event would then be dropped.
    waitingForShow_ = true;
    engine::Ref<Offer> self(this);
    if (!opener->OpenChest(chestType, [self] {
            if (self) self->RaiseOfferPurchased();
        })) {
        engine::Log::Error("The chest of offer " + UNIQUE_OFFER_NAME_TERM + " could not be opened");
        waitingForShow_ = false;
    }
}

// A second report for the same opening finds the flag down and raises nothing.
void ChestOffer::RaiseOfferPurchased() {
    if (!waitingForShow_) return;
    waitingForShow_ = false;
    Offer::RaiseOfferPurchased();
}

ChestOfferUI* ChestOffer::GetChestOfferUI() const {
    return dynamic_cast<ChestOfferUI*>(GetOfferUI());
}

// A repeated show without a hide between keeps the standing model. With a plain panel the flag
// stays false and no chest is made.
void ChestOffer::Show() {
    if (!hasSpawnedChest)
        if (ChestOfferUI* ui = GetChestOfferUI()) {
            ui->SpawnChestToParent(chestType);
            hasSpawnedChest = true;
        }
    if (engine::ui::Button* button = viewContentsButton.Get())
        button->onClick.Add({this, "ShowChestContents"}, [self = engine::Ref<ChestOffer>(this)] {
            if (ChestOffer* offer = self.Get()) offer->ShowChestContents();
        });
}

// Model and flag change together; a flag left true would keep the next show from making a chest.
void ChestOffer::ClearChestModel() {
    if (ChestOfferUI* ui = GetChestOfferUI()) ui->Clear();
    hasSpawnedChest = false;
}

void ChestOffer::Hide(bool) {
    ClearChestModel();
    if (engine::ui::Button* button = viewContentsButton.Get()) button->onClick.Remove({this, "ShowChestContents"});
}

void ChestOffer::Hide() {
    ClearChestModel();
}

void ChestOffer::ClearOffer() {
    Offer::ClearOffer();
    ClearChestModel();
}

void ChestOffer::ShowChestContents() {
    OfferUI* ui = GetOfferUI();
    if (ui) ui->Hide();
    // The viewer may close after this offer is gone, so the callback goes through a reference it
    // can test.
    engine::Ref<ChestOffer> self(this);
    if (!IOfferChestDisplay::Get().ShowContentsOfChest(chestType, [self] {
            if (ChestOffer* offer = self.Get()) offer->ShowOfferUI();
        }))
        ShowOfferUI();  // no viewer: the panel must not stay away
}

void ChestOffer::ShowOfferUI() {
    if (OfferUI* ui = GetOfferUI()) ui->Show();
}

}  // namespace Kestrune
