/*
 * Sells one VIP tier for gems. The button number fixes the tier and the entry in the controller's
 * price and length tables; a click then runs the checks, takes the gems and hands the tier to the
 * controller, which starts the subscription. The button is fetched at creation, so it is at hand
 * when InitialiseButton hooks the click.
 */
#include "services/store/VIPSubButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/store/VIPSubscriptionController.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/SupplyAssets.h"

namespace Kestrune {

void VIPSubButton::OnCreate() {
    button_ = Owner().GetComponent<engine::ui::Button>();
}

void VIPSubButton::OnBegin() {
    if (buttonNum >= 0) InitialiseButton(buttonNum);
}

void VIPSubButton::InitialiseButton(int buttonNum) {
    // Button 0 becomes tier 1 and reads entry 0 of the tables; an invalid number returns before
    // anything is hooked or indexed.
    if (!VIPSubscriptionController::IsValidTier(buttonNum + 1)) return;
    tier_ = buttonNum + 1;
    const auto index = static_cast<std::size_t>(buttonNum);
    if (engine::ui::Button* button = button_.Get())
        button->onClick.Add([self = engine::Ref<VIPSubButton>(this)] {
            // The tier is read at the click, not fixed when the handler is added.
            if (VIPSubButton* me = self.Get()) me->PurchaseVIPSubscription(me->tier_);
        });
    if (engine::ui::Label* label = priceLabel.Get())
        label->SetText(std::to_string(VIPSubscriptionController::subscriptionCosts[index]));
    if (DynamicLocalizedUILabel* label = subLengthLabel.Get())
        label->SetTextFromTerm(
            engine::i18n::NamedParameter{
                "DAYS", std::to_string(VIPSubscriptionController::subscriptionLengths[index])},
            "VIP Subscription Time");
}

void VIPSubButton::PurchaseVIPSubscription(int tier) {
    VIPSubscriptionController* controller = VIPSubscriptionController::Instance();
    // The controller's own PurchaseVIPSubscription returns without a result on a bad tier or a
    // running subscription, so testing for these after UseSupply would cost the player the gems
    // for nothing.
    if (!controller || !VIPSubscriptionController::IsValidTier(tier) || controller->vipSubType() != 0) return;
    const int price = VIPSubscriptionController::subscriptionCosts[static_cast<std::size_t>(tier - 1)];
    if (SupplyAssets::Gems().UseSupply(price))
        controller->PurchaseVIPSubscription(tier);
    else if (IOversightHub* hub = engine::Service<IOversightHub>::Get())
        hub->ShowGemIAP(price);
}

}  // namespace Kestrune
