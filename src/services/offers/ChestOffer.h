#pragma once

#include "engine/Object.h"
#include "services/offers/Offer.h"
#include "wolves/roster/ChestType.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class ChestOfferUI;

// An offer that opens a chest: bought, the chest opens at once and the purchase counts as complete
// when its opening show is over. Its panel shows the chest's model and a button that opens the
// contents viewer of the chest type.
class ChestOffer : public Offer {
public:
    ChestType chestType = ChestType::COMMON;
    engine::Ref<engine::ui::Button> viewContentsButton;
    bool hasSpawnedChest = false;

    void Purchase() override;
    void AllocatePurchase() override;
    void RaiseOfferPurchased() override;
    void Show() override;
    void Hide(bool sameNextOffer) override;
    void Hide() override;
    void ClearOffer() override;

    // What the view-contents button runs: the panel makes way for the viewer and returns after it.
    void ShowChestContents();
    void ShowOfferUI();

    // The panel as a chest panel; null when the offer's panel is a plain one.
    ChestOfferUI* GetChestOfferUI() const;

private:
    void ClearChestModel();

    bool waitingForShow_ = false;
};

}  // namespace Kestrune
