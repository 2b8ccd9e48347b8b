/*
 * Forwards clicks on the buy button as OnBuyOfferButtonPressed, so listeners need not know the
 * button itself.
 */
#include "services/offers/OfferUI.h"

#include "engine/ui/Button.h"

namespace Kestrune {

void OfferUI::OnCreate() {
    UIParent::OnCreate();
}

void OfferUI::OnBegin() {
    UIParent::OnBegin();
    if (buyOfferButton)
        buyOfferButton->onClick.Add({this, "BuyOffer"}, [this] { OnBuyOfferButtonPressed.Raise(); });
}

}  // namespace Kestrune
