/*
 * Fills in the energy refill popup, wires its buttons and carries out what they ask for.
 * Initialise takes the shared supplies and sets price, countdown and buttons; the refill methods
 * do nothing until it has supplied them. A successful refill, the close button and the way to the
 * VIP shop all end in Hide and DestroyLater, and share closing_, which the first of them sets so
 * that later presses are ignored. A refill the gems cannot pay for leaves the popup open behind
 * the gem offer.
 */
#include "wolves/currencies/EnergyRefillPopup.h"

#include "core/time/CountdownTimer.h"
#include "core/time/TimeProvider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UISounds.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/CountdownTimerUI.h"
#include "wolves/currencies/EnergyContainer.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/IRewardedAds.h"
#include "wolves/currencies/IShopTabs.h"
#include "wolves/currencies/IVipSubscription.h"
#include "wolves/currencies/StoreStandIns.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyAssets.h"

namespace Kestrune {

void EnergyRefillPopup::Initialise() {
    if (!energy) energy = &SupplyAssets::Energy();
    if (!gems) gems = &SupplyAssets::Gems();
    // Made and shown in the same frame, before its begin step.
    if (!HasManager()) ConnectToManager();

    if (engine::ui::Label* cost = refillCostLabel.Get()) cost->SetText(std::to_string(REFILL_GEM_COST));
    // Has to follow the energy fallback above: with energy still null the timer would take the
    // supply as full and end at once.
    SetCountdownTimer();

    const bool vip = IVipSubscription::PlayerIsVip();
    if (engine::GameObject* panel = becomeVIPPanel.Get()) panel->SetActive(!vip);
    if (!vip)
        if (engine::ui::Button* button = goToVIPShopButton.Get())
            button->onClick.Add({this, "GoToVIPShop"}, [this] { GoToVIPShop(); });
    if (engine::ui::Button* button = spendButton.Get())
        button->onClick.Add({this, "RefillEnergyBar"}, [this] { RefillEnergyBar(); });
    if (engine::ui::Button* button = closeButton.Get())
        button->onClick.Add({this, "CloseDialog"}, [this] { CloseDialog(); });

    if (engine::GameObject* adButton = adMobButton.Get()) {
        IRewardedAds& ads = IRewardedAds::Get();
        if (ads.AdsEnabled()) {
            // An ad may finish after the popup is destroyed, so the callback holds a weak Ref and
            // tests it instead of capturing this.
            engine::Ref<EnergyRefillPopup> self(this);
            ads.ArmAdButton(*adButton, [self] {
                if (EnergyRefillPopup* popup = self.Get()) popup->RefillEnergyFree();
            });
        } else {
            ads.HideAdButton(*adButton);
        }
    }
}

void EnergyRefillPopup::ShowChildren() {
    UIFramework* framework = engine::Service<UIFramework>::Find();
    if (!framework) return;
    UIFramework::ObjectList away;
    for (engine::GameObject* part : {adMobButton.Get(), becomeVIPPanel.Get()})
        if (part && !part->ActiveSelf()) away.emplace_back(part);
    // An earlier move-in still running is stopped first, so that two routines never move the same
    // children.
    movingChildrenRoutine.Stop();
    movingChildrenRoutine = framework->MoveInChildren(&Owner(), UIFramework::standardMoveInDelay, away);
    for (auto& group : uiParentsToShow)
        if (group && !group->Showing()) group->Show();
}

void EnergyRefillPopup::SetCountdownTimer() {
    const int amount = energy ? energy->Amount() : EnergyContainer::MAX_ENERGY;
    // The cast keeps the fraction: with 45 energy and a rate of 6 a minute, 55 / 6 gives about
    // 9.17 minutes, where whole-number division would give 9.
    const double minutes =
        static_cast<double>(EnergyContainer::MAX_ENERGY - amount) / EnergyContainer::EnergyRate();
    countdownTimer_ = std::make_shared<CountdownTimer>(TimeProvider::Now().AddMinutes(minutes));
    if (CountdownTimerUI* ui = countdownTimerUI.Get()) ui->SetCountdownTimer(countdownTimer_);
}

std::optional<platform::DateTime> EnergyRefillPopup::CountdownEndTime() const {
    if (!countdownTimer_) return std::nullopt;
    return countdownTimer_->EndTime;
}

void EnergyRefillPopup::RefillEnergyBar() {
    if (closing_ || !gems || !energy) return;
    // UseSupply takes the gems only when enough are held, so on false nothing has been spent and
    // the popup can stay open.
    if (!gems->UseSupply(REFILL_GEM_COST)) {
        if (IOversightHub* hub = engine::Service<IOversightHub>::Get()) hub->ShowGemIAP(REFILL_GEM_COST);
        return;
    }
    // Adding the maximum under the same limit fills up from any level: from 30 the sum 130 is cut
    // to 100, so 70 are added.
    energy->AddSupplyWithMaxLimit(EnergyContainer::MAX_ENERGY, EnergyContainer::MAX_ENERGY);
    // Raised for the paid refill only; the ad's free refill raises nothing here.
    EnergyRefillBought.Raise(*this, GemSpendEventArgs("EnergyRefill", REFILL_GEM_COST));
    CloseDialog();
}

void EnergyRefillPopup::RefillEnergyFree() {
    if (closing_ || !energy) return;
    energy->AddSupplyWithMaxLimit(EnergyContainer::MAX_ENERGY, EnergyContainer::MAX_ENERGY);
    CloseDialog();
}

void EnergyRefillPopup::CloseDialog() {
    if (closing_) return;
    closing_ = true;
    Hide();
    UISounds::PlayBackButton();
    DestroyLater();
}

void EnergyRefillPopup::GoToVIPShop() {
    if (closing_) return;
    closing_ = true;
    Hide();
    UISounds::PlayForwardButton();
    // Without a shop service the plain view change still leads to the shop, but no tab is chosen.
    if (IShopTabs* shop = engine::Service<IShopTabs>::Get())
        shop->OpenShopAtTab(IShopTabs::VIP_TAB);
    else if (MainSceneUIManager* ui = mainUI.Get())
        ui->ChangeView(ViewNames::Shop);
    DestroyLater();
}

void EnergyRefillPopup::DestroyLater() {
    // The object outlives Hide by this delay, so button and ad callbacks can still arrive;
    // closing_ turns them away.
    Owner().OwnerEngine().Destroy(&Owner(), DESTROY_DELAY);
}

}  // namespace Kestrune
