/*
 * Turns a gem price into an offer: ChoosePack works out the shortfall, picks a pack and fills the
 * labels. ShowPackToBuy then opens the popup through the base class, while ShowPackBattleView
 * moves the children in itself. PurchaseProduct buys the chosen pack under a pair of temporary
 * subscriptions, and a success runs through PackPurchased into Close. Close has to undo whichever
 * form was opened, so it depends on showingInBattle_.
 */
#include "services/store/CurrencyPackPopup.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/i18n/NamedParameter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/PlatformStore.h"
#include "services/store/CurrencyIapWindow.h"
#include "services/store/IAPController.h"
#include "services/store/IAPProduct.h"
#include "services/store/IOfferGroupPopupLink.h"
#include "services/store/MoreGemsAdPopup.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UISounds.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/IRewardedAds.h"
#include "wolves/currencies/StoreStandIns.h"
#include "wolves/currencies/SupplyContainer.h"

namespace Kestrune {

void CurrencyPackPopup::OnCreate() {
    engine::Service<CurrencyPackPopup>::Register(this);
}

void CurrencyPackPopup::OnDestroy() {
    engine::Service<CurrencyPackPopup>::Unregister(this);
}

void CurrencyPackPopup::OnBegin() {
    PopupWindow::OnBegin();
    if (engine::ui::Button* button = closeButton.Get())
        button->onClick.Add({this, "Close"}, [this] { Close(); });
    if (engine::ui::Button* button = purchaseButton.Get())
        button->onClick.Add({this, "PurchaseProduct"}, [this] { PurchaseProduct(); });
    if (engine::ui::Button* button = otherPacksButton.Get())
        button->onClick.Add({this, "ShowOtherPacks"}, [this] { ShowOtherPacks(); });
}

// Takes the first pack whose value reaches the shortfall, or the last non-null one when none does,
// so the order of gemPackProducts decides the offer. With a cost of 500, a balance of 380 and
// packs of 50, 150 and 400, gemsNeeded_ is 120 and the 150 pack is chosen; for a shortfall of 1000
// the 400 pack stays chosen.
bool CurrencyPackPopup::ChoosePack(int gemCost) {
    gemsNeeded_ = gemCost - SupplyContainer::GemSupply().Amount();
    if (DynamicLocalizedUILabel* body = bodyLabel.Get())
        body->SetTextFromTerm(engine::i18n::NamedParameter{"QUANTITY", std::to_string(gemsNeeded_)},
                              BODY_TERM);
    int chosen = -1;
    for (std::size_t i = 0; i < gemPackProducts.size(); ++i) {
        if (!gemPackProducts[i]) continue;
        chosen = static_cast<int>(i);
        if (gemPackProducts[i]->currencyValue() >= gemsNeeded_) break;
    }
    // Reached only when the list is empty or holds nothing but null references; a pack that is too
    // small is still offered.
    if (chosen < 0) {
        engine::Log::Error("The buy-gems popup has no gem pack to offer (" + std::to_string(gemsNeeded_) +
                           " gems missing)");
        currentProduct_ = nullptr;
        return false;
    }
    // Pictures are matched to packs by index, so both lists must keep the same order, gaps
    // included.
    for (std::size_t i = 0; i < gemPackSprites.size(); ++i)
        if (engine::GameObject* sprite = gemPackSprites[i].Get())
            sprite->SetActive(static_cast<int>(i) == chosen);
    IAPProduct* pack = gemPackProducts[static_cast<std::size_t>(chosen)].Get();
    currentProduct_ = pack;
    if (engine::ui::Label* value = currencyValueLabel.Get())
        value->SetText(std::to_string(pack->currencyValue()));
    if (DynamicLocalizedUILabel* points = loyaltyPointsLabel.Get())
        points->SetTextFromTerm(engine::i18n::NamedParameter{"POINTS", std::to_string(pack->loyaltyPoints())},
                                LOYALTY_POINTS_TERM);
    if (engine::ui::Label* cost = costLabel.Get()) pack->SetStorePrice(*cost);
    return true;
}

void CurrencyPackPopup::ShowPackToBuy(int gemCost) {
    if (!ChoosePack(gemCost)) return;
    if (engine::ui::Button* others = otherPacksButton.Get()) others->Owner().SetActive(true);
    PopupWindow::Show();
}

void CurrencyPackPopup::ShowPackBattleView(int gemCost) {
    if (!ChoosePack(gemCost)) {
        // Nothing to show: the paused battle must not wait for a close that never comes.
        PackPopupClosed.Raise();
        return;
    }
    // A second call while the popup shows only refreshes the offer through ChoosePack and raises
    // the show event again, without another move-in or sound.
    if (!showing) {
        // The currency window cannot open over a battle: the other-packs button stays down.
        engine::GameObject* others = otherPacksButton ? &otherPacksButton->Owner() : nullptr;
        if (others) others->SetActive(false);
        if (UIFramework* framework = engine::Service<UIFramework>::Find()) {
            movingChildrenRoutine.Stop();
            movingChildrenRoutine = framework->MoveInChildren(&Owner(), UIFramework::standardMoveInDelay,
                                                              {engine::Ref<engine::GameObject>(others)});
        }
        PlayPopUpOpenSound();
        showing = true;
        showingInBattle_ = true;
    }
    RaisePopUpShow();
}

void CurrencyPackPopup::PurchaseProduct() {
    IAPProduct* pack = currentProduct_.Get();
    if (!pack) return;
    // One handler per buy press, dropped when the purchase fails or the popup closes, so a later
    // purchase of the same pack elsewhere does not close this popup.
    DropPurchaseHandlers();
    // The handlers hold a Ref and resolve it when they run, so a popup that is gone by then is
    // skipped.
    engine::Ref<CurrencyPackPopup> self(this);
    purchased_ = pack->PurchaseSuccessful.Subscribe([self](const platform::StoreProduct& product) {
        if (CurrencyPackPopup* popup = self.Get()) popup->PackPurchased(product);
    });
    // The failure event carries a reason but no product, so whichever purchase fails first ends
    // the wait.
    if (IAPController* controller = Owner().OwnerEngine().FindObjectOfType<IAPController>())
        failed_ = controller->PurchaseFailed.Subscribe([self](int) {
            if (CurrencyPackPopup* popup = self.Get()) popup->DropPurchaseHandlers();
        });
    // Started last, so that a store answering at once finds both handlers already connected.
    pack->PurchaseProduct();
}

// Listeners hear of the purchase before Close raises PackPopupClosed, so they can tell a close
// after buying from a plain one.
void CurrencyPackPopup::PackPurchased(const platform::StoreProduct& product) {
    DropPurchaseHandlers();
    PackPopupPurchased.Raise();
    GemPackBought.Raise(GEM_PACK_POPUP_SOURCE, product.transactionId);
    Close();
}

void CurrencyPackPopup::DropPurchaseHandlers() {
    purchased_.Disconnect();
    failed_.Disconnect();
}

void CurrencyPackPopup::Close() {
    DropPurchaseHandlers();
    // Copied first because the battle branch clears the member, while the ad check at the end
    // still needs to know which form was closed.
    const bool inBattle = showingInBattle_;
    if (inBattle) {
        if (showing) {
            PopupWindow::HideChildren();
            showing = false;
            showingInBattle_ = false;
        }
        RaisePopUpHide();
    } else {
        PopupWindow::Hide();
    }
    PackPopupClosed.Raise();
    if (!inBattle && AdOffered())
        if (MoreGemsAdPopup* ad = adPopup.Get()) {
            ad->Show();
            ad->Initialise(gemsNeeded_);
        }
}

// A missing limit counts as 0, which rules the ad out for any positive shortfall. With a limit of
// 50, a shortfall of 50 still gets the ad and 51 does not.
bool CurrencyPackPopup::AdOffered() const {
    const IRewardedAds& ads = IRewardedAds::Get();
    return ads.AdsEnabled() && ads.RemoteSwitch(AD_SWITCH_KEY) &&
           ads.RemoteNumber(AD_MAX_VALUE_KEY).value_or(0) >= gemsNeeded_;
}

void CurrencyPackPopup::ShowOtherPacks() {
    MainSceneUIManager* manager = mainUI.Get();
    CurrencyIapWindow* window = iapWindow.Get();
    // Looked up before any branch closes or clears a popup, since the choice rests on what lay
    // beneath this one when the button was pressed.
    PopupWindow* previous = manager ? manager->PreviousPopup() : nullptr;
    PopupWindow* offers = previous ? IOfferGroupPopupLink::Get().Popup() : nullptr;
    if (offers && previous == offers) {
        // The player left the offer for the other packs: the offer is not shown again and its
        // popup leaves the stack with this one.
        PackPopupClosed.Clear();
        Close();
        offers->ClearPopup();
    } else if (window && previous == window) {
        ClearPopup();  // the window below takes over: no close, no ad offer
    } else {
        Close();
    }
    // Comes after the branches so that this popup is out of the way before the currency window is
    // asked to open on its gem tab.
    if (window) window->ShowIAPTab(CurrencyIapWindow::GEM_TAB);
}

}  // namespace Kestrune
