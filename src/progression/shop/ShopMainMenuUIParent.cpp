/*
 * Leads requests for a shop tab or a chest to the tab row and the chest panels, and keeps the VIP
 * tab in step with the subscription. OnBegin connects the panels' buttons and the subscription's
 * start and end. Screens elsewhere come in through OpenShopAtTab or OpenChestShopForRarity, which
 * adds a scroll to the matching chest. Scrolls that follow a tab change wait SCROLL_DELAY after
 * it.
 */
#include "progression/shop/ShopMainMenuUIParent.h"

#include "core/util/ComponentExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/i18n/NamedParameter.h"
#include "habitats/WolfPanelSpawner.h"
#include "platform/DateTime.h"
#include "platform/PreferenceStores.h"
#include "progression/chests/ChestContentSpawner.h"
#include "progression/chests/ChestPanelSpawner.h"
#include "progression/chests/PrizeResource.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/TabSwitcher.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/ButtonChecks.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/IVipSubscription.h"

namespace Kestrune {

namespace {
// The end date as a player reads it ("March 8, 2026").
std::string LongDate(const platform::DateTime& date) {
    static constexpr const char* MONTHS[] = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
    // Months count from 1, so month 3 reads index 2, "March"; the modulo keeps a number above 12
    // inside the table.
    return std::string(MONTHS[(date.Month() - 1) % 12]) + " " + std::to_string(date.Day()) + ", " +
           std::to_string(date.Year());
}
}  // namespace

// Leaves both services, so that neither goes on handing out a destroyed menu.
void ShopMainMenuUIParent::OnDestroy() {
    engine::Service<IShopNavigator>::Unregister(this);
    engine::Service<IShopTabs>::Unregister(this);
}

void ShopMainMenuUIParent::OnBegin() {
    engine::Ref<ShopMainMenuUIParent> self(this);
    if (WolfPanelSpawner* wolves = wolfPanelSpawner.Get())
        chestButton_ = wolves->ChestButtonPressed.Subscribe([self](ChestType chest) {
            if (self) self->GoToChestType(chest);
        });
    if (ChestPanelSpawner* chests = chestPanelSpawner.Get())
        contentsButton_ = chests->ViewChestContentButtonPressed.Subscribe([self](ChestType chest) {
            if (self) self->DisplayChestContents(chest);
        });
    if (IVipSubscription* vip = engine::Service<IVipSubscription>::Find()) {
        vipStarted_ = vip->SubscriptionStarted().Subscribe([self] {
            if (self) self->UpdateVIPScreen();
        });
        vipEnded_ = vip->SubscriptionEnded().Subscribe([self] {
            if (self) self->UpdateVIPScreen();
        });
    }
    // The two events report only later changes, so the state at the start is read once here.
    UpdateVIPScreen();
}

void ShopMainMenuUIParent::UpdateVIPScreen() {
    const IVipSubscription* vip = engine::Service<IVipSubscription>::Find();
    // Tier 0 and a missing subscription service both count as no subscription.
    const bool running = vip && vip->VipTier() != 0;
    // The tab's show brings up only what is not held back; a change while it shows applies at once.
    const TabSwitcher* tabs = tabShopUI.Get();
    const bool tabShowing = tabs && tabs->Owner().ActiveInHierarchy() && tabs->CurrentTabIndex() == VIP_TAB;
    // The flag decides what the tab's next show brings up, while SetActive settles the present. If
    // a subscription starts while the chest tab is open, the buy buttons are flagged as held back
    // and the end date is released, but both stay inactive until the VIP tab shows.
    const auto setShown = [tabShowing](engine::GameObject* object, bool shown) {
        if (!object) return;
        ButtonChecks* checks = object->GetComponent<ButtonChecks>();
        if (!checks) checks = object->AddComponent<ButtonChecks>();
        checks->disableButton = !shown;
        object->SetActive(shown && tabShowing);
    };
    if (DynamicLocalizedUILabel* label = alreadyAVIPLabel.Get()) {
        if (running) {
            const std::optional<platform::DateTime> end = vip->SubscriptionEnd();
            // A running tier with no known end puts an empty text in place of the date.
            label->SetTextFromTerm(engine::i18n::NamedParameter{"DATE", end ? LongDate(*end) : std::string()},
                                   VIP_ENDS_TERM);
        }
        setShown(vipEndsObject.Get() ? vipEndsObject.Get() : &label->Owner(), running);
    }
    for (const engine::Ref<engine::GameObject>& button : vipSubButtons) setShown(button.Get(), !running);
    // The chest is offered only while no tier runs and the received flag is 0, which is also what
    // a missing key reads as.
    setShown(vipChestOffer.Get(),
             !running && platform::Prefs::Second().GetInt(VIP_CHEST_RECEIVED_KEY, 0) == 0);
}

void ShopMainMenuUIParent::HideTabs() {
    for (TabSwitcher* tabs : {tabShopUI.Get(), wolfGroupTabUI.Get()})
        if (tabs && tabs->Owner().ActiveSelf()) tabs->HideChildren();
}

// Sets the tab before asking for the Shop view, so the show finds it chosen. A number outside 0 to
// 2 is logged and changes neither tab nor view.
void ShopMainMenuUIParent::OpenShopAtTab(int tabIndex) {
    if (tabIndex < WOLF_TAB || tabIndex > VIP_TAB) {
        engine::Log::Error("The shop has no tab " + std::to_string(tabIndex));
        return;
    }
    if (TabSwitcher* tabs = tabShopUI.Get()) {
        // A shop already showing switches in place; otherwise the next show opens the tab.
        if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find();
            manager && manager->CurrentViewName() == ViewNames::Shop && tabs->Owner().ActiveInHierarchy())
            tabs->TryChangeTab(tabIndex);
        else
            tabs->ChangeTabIndex(tabIndex);
    }
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->ChangeView(ViewNames::Shop);
}

std::optional<ChestType> ShopMainMenuUIParent::ChestForRarity(Rarity rarity) const {
    const PrizeResource* prizes = engine::Service<PrizeResource>::Find();
    if (!prizes) return std::nullopt;
    const auto chest = prizes->rarityLevelToChest.find(rarity);
    if (chest == prizes->rarityLevelToChest.end()) return std::nullopt;
    return chest->second;
}

// The chest tab opens first, so a rarity without a chest still leads to the shop, only without a
// scroll.
void ShopMainMenuUIParent::OpenChestShopForRarity(Rarity rarity) {
    OpenShopAtTab(CHEST_TAB);
    const std::optional<ChestType> chest = ChestForRarity(rarity);
    if (!chest) {
        engine::Log::Info("The chest shop has no chest of " + std::string(RarityName(rarity)) + " wolves");
        return;
    }
    GoToChestType(*chest);
}

void ShopMainMenuUIParent::GoToChestType(ChestType chest) {
    if (TabSwitcher* tabs = tabShopUI.Get()) {
        if (tabs->Owner().ActiveInHierarchy())
            tabs->TryChangeTab(CHEST_TAB);
        else
            tabs->ChangeTabIndex(CHEST_TAB);
    }
    engine::Ref<ChestPanelSpawner> chests = chestPanelSpawner;
    // Drops a scroll still waiting from an earlier call, so two calls within half a second end at
    // the later chest.
    pending_.Stop();
    pending_ = ComponentExtensions::PerformActionAfterDelay(
        *this,
        [chests, chest] {
            if (chests) chests->GoToChestPanel(chest);
        },
        SCROLL_DELAY);
}

void ShopMainMenuUIParent::DisplayChestContents(ChestType chest) {
    ChestPanelSpawner* chests = chestPanelSpawner.Get();
    // Read before GoToChestPanel is called, since what counts is whether the chest was centred
    // when the button was pressed.
    const bool centred = chests && chests->currentlyCenteredOnChest == chest;
    if (chests) chests->GoToChestPanel(chest);
    const auto show = [chest] {
        if (ChestContentSpawner* viewer = engine::Service<ChestContentSpawner>::Find())
            viewer->ShowContentsOfChest(chest);
    };
    if (centred) {
        show();
        return;
    }
    // The contents open half a second later, leaving the scroll time to reach the panel. This wait
    // is not kept in pending_, so GoToChestType does not stop it.
    ComponentExtensions::PerformActionAfterDelay(*this, show, SCROLL_DELAY);
}

}  // namespace Kestrune
