/*
 * Trades gems for a shortage of gold or meat. Initialise has to come first: it stores the caller's
 * cost and action, picks the supply and fills the labels. Refresh works out the shortage and its
 * gem price from the current stock, once at opening and again on spending. A spend that goes
 * through empties the short supply, closes the popup, runs the action and then raises
 * GemsSpentForCurrency; closed_ keeps a later press from doing it again.
 */
#include "services/store/NeedMoreCurrencyPopup.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/i18n/NamedParameter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/framework/UISounds.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/currencies/SupplyExchangeHandler.h"

namespace Kestrune {

namespace {
// Compares identity, not content; Initialise takes supplyToUse_ from the same accessor.
bool IsMeat(const Supply* supply) {
    return supply == &SupplyAssets::Meat();
}
}  // namespace

void NeedMoreCurrencyPopup::Initialise(std::function<void()> action, CurrencyName resource, int cost,
                                       std::string bodyTerm) {
    // Made and shown in the same frame, before its begin step: it joins the popup stack now.
    if (!HasManager()) ConnectToManager();
    actionToPerformWhenSpent_ = std::move(action);
    supplyToUse_ = resource == CurrencyName::Meat ? &SupplyAssets::Meat() : &SupplyAssets::Gold();
    cost_ = cost;
    bodyTerm_ = std::move(bodyTerm);
    if (engine::ui::Sprite* sprite = supplySprite.Get())
        sprite->spriteName = IsMeat(supplyToUse_) ? "icon_meat" : "horseshoe";
    if (DynamicLocalizedUILabel* header = headerLabel.Get())
        header->SetTextFromTerm(IsMeat(supplyToUse_) ? "DialogueHeader_NeedMoreFood"
                                                     : "DialogueHeader_NeedMoreGold");
    // Has to follow the assignments above, since Refresh reads supplyToUse_, cost_ and bodyTerm_.
    Refresh();
    if (engine::ui::Button* button = spendButton.Get())
        button->onClick.Add({this, "SpendGems"}, [this] { SpendGems(); });
    if (engine::ui::Button* button = closeButton.Get())
        button->onClick.Add({this, "CloseDialog"}, [this] { CloseDialog(); });
}

void NeedMoreCurrencyPopup::Refresh() {
    if (!supplyToUse_) return;
    // With a cost of 500 and a stock of 320, 180 are missing; a stock of 600 gives 0 and not -100.
    missing_ = std::max(0, cost_ - supplyToUse_->Amount());
    gemCost_ = IsMeat(supplyToUse_) ? SupplyExchangeHandler::GetGemCostForMeatAmount(missing_)
                                    : SupplyExchangeHandler::GetGemCostForGoldAmount(missing_);
    if (engine::ui::Label* cost = costLabel.Get()) cost->SetText(std::to_string(gemCost_));
    if (DynamicLocalizedUILabel* body = bodyLabel.Get())
        body->SetTextFromTerm(engine::i18n::NamedParameter{"AMOUNT", std::to_string(missing_)}, bodyTerm_);
}

void NeedMoreCurrencyPopup::SpendGems() {
    // The closed popup lives on for DESTROY_DELAY, so a press can still arrive here.
    if (closed_ || !supplyToUse_) return;
    // The charge follows the stock of this moment, which may differ from the one the label was
    // written for.
    Refresh();
    Supply& gems = SupplyAssets::Gems();
    // On false the popup stays open and keeps its action, so the player can press again after
    // getting gems.
    if (!gems.UseSupply(gemCost_)) {
        if (IOversightHub* hub = engine::Service<IOversightHub>::Get()) hub->ShowGemIAP(gemCost_);
        return;
    }
    // The stock on hand goes towards the cost and the gems cover the rest: at a cost of 500 and a
    // stock of 320, the 320 are taken here and the gems paid for 180.
    supplyToUse_->UseSupply(supplyToUse_->Amount());
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlaySpendGems();
    // Built before the action runs, so the event reports the price just charged whatever the
    // action does.
    const GemSpendEventArgs spent("Need" + supplyToUse_->Name() + "Popup", gemCost_);
    std::function<void()> action = std::move(actionToPerformWhenSpent_);
    CloseDialog();
    if (action) action();
    GemsSpentForCurrency.Raise(*this, spent);
}

void NeedMoreCurrencyPopup::CloseDialog() {
    if (closed_) return;
    closed_ = true;
    Hide();
    UISounds::PlayBackButton();
    // The delay keeps the popup alive for the action and the event that SpendGems still runs after
    // this call.
    Owner().OwnerEngine().Destroy(&Owner(), DESTROY_DELAY);
}

}  // namespace Kestrune
