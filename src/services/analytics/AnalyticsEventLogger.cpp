/*
 * Turns the notices of shops, timers, the tutorial and the level bank into calls on handlers that
 * a derived logger implements. The derived logger reads the age flag first, subscribes the age
 * answer next, and reaches the shared sources only for a player over 13. Gem spends from many
 * places are funnelled into the single handler OnGemSpend. The connections gather in one list that
 * is cleared on destruction; the exchange screen offers a plain callback instead, so that hook
 * guards itself with a reference.
 */
#include "services/analytics/AnalyticsEventLogger.h"

#include "core/util/IntIdEventArgs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "habitats/WolfPanelSpawner.h"
#include "platform/ArrayPrefs.h"
#include "platform/PlatformStore.h"
#include "services/offers/Offer.h"
#include "services/store/IAPController.h"
#include "services/store/VIPSubType.h"
#include "services/store/VIPSubscriptionController.h"
#include "ui/widgets/TimeDelayUI.h"
#include "wolves/currencies/EnergyContainer.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyExchangeData.h"
#include "wolves/currencies/SupplyExchangeUIHandler.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {

// An absent flag reads as false, so a player who has not answered yet is treated as under 13.
bool AnalyticsEventLogger::ReadAgeFlag() {
    canLogEvents = platform::ArrayPrefs::GetBool(PLAYER_OVER_13_KEY, false);
    if (!canLogEvents) engine::Log::Info(UNDER_13_LINE);
    return canLogEvents;
}

void AnalyticsEventLogger::SubscribeAgeAnswer() {
    // Without a wizard in the scene the source is empty, and calling an empty std::function would
    // throw.
    if (!playerPropertiesSet) return;
    Keep(playerPropertiesSet([this](bool over13) { OnPlayerPropertiesSet(over13); }));
}

// Both loggers send these strings as parameter values, so renaming one changes the reported data.
std::string AnalyticsEventLogger::VipTierName(int tier) {
    switch (tier) {
        case static_cast<int>(VIPSubType::NULL_TYPE):
            return "NULL_TYPE";
        case static_cast<int>(VIPSubType::MONTH):
            return "MONTH";
        case static_cast<int>(VIPSubType::YEAR):
            return "YEAR";
        default:
            return std::to_string(tier);  // a tier without a name goes by its number
    }
}

// A missing source only clears the result and the rest are still subscribed, which lets the caller
// log one line for all of them. Call it once per logger: a second call would add every handler
// again and report events twice.
bool AnalyticsEventLogger::SubscribeShared() {
    bool complete = true;
    IOversightHub* model = IOversightHub::Find(Owner().OwnerEngine());
    playerXpBank = model ? model->GetPlayerXpBank() : nullptr;
    const auto spend = [this](const GemSpendEventArgs& args) { OnGemSpend(args); };
    if (currencyBoughtViaPopup)
        Keep(currencyBoughtViaPopup(spend));
    else
        complete = false;
    // The two tutorial sources go together: if only one is set, neither is subscribed.
    if (tutorialCompleted && tutorialFrameStarted) {
        Keep(tutorialCompleted(
            [this](bool skipped, const std::string& lastFrame) { OnTutorialCompleted(skipped, lastFrame); }));
        Keep(tutorialFrameStarted(
            [this](const std::string& name, int index) { OnFrameStarted(name, index); }));
    } else {
        complete = false;
    }
    if (playerXpBank)
        Keep(playerXpBank->PlayerLevelChanged.Subscribe(
            [this](PlayerXpBank&, const IntIdEventArgs& args) { OnLevelChanged(args.ID); }));
    else
        complete = false;
    if (IAPController* store = iapController.Get())
        Keep(store->PurchaseSuccessful.Subscribe(
            [this](const platform::StoreProduct& product) { OnPurchaseSuccessful(product); }));
    else
        complete = false;
    if (VIPSubscriptionController* vip = vipSubController.Get()) {
        // The notice carries no tier, so the handler asks the controller when it fires, through a
        // reference that may have become empty by then.
        engine::Ref<VIPSubscriptionController> ref(vip);
        Keep(vip->VIPSubscriptionStarted.Subscribe([this, ref] {
            if (VIPSubscriptionController* v = ref.Get()) OnVipStarted(v->vipSubType());
        }));
    } else {
        complete = false;
    }
    // Component events pass their sender before the arguments, while `spend` takes the arguments
    // alone; this wrapper drops the sender, whatever its type.
    const auto spendOf = [spend](auto&) {
        return [spend](auto&, const GemSpendEventArgs& args) { spend(args); };
    };
    for (const GemSpendSource* source : {&chestBought, &timedEventBought, &chestTimerSkipped}) {
        if (*source)
            Keep((*source)(spend));
        else
            complete = false;
    }
    // An empty entry is skipped without clearing `complete`, so a scene with no offers can still
    // count as complete.
    for (const engine::Ref<Offer>& offer : offers)
        if (offer)
            Keep(
                offer->OfferPurchased.Subscribe([this](const std::string& name) { OnOfferPurchased(name); }));
    if (EnergyContainer* energy = energyContainer.Get())
        Keep(energy->EnergyRefillBought.Subscribe(spendOf(*energy)));
    else
        complete = false;
    if (TimeDelayUI* arrival = addWolfTimeDelay.Get())
        Keep(arrival->TimeDelaySkipped.Subscribe(spendOf(*arrival)));
    else
        complete = false;
    if (WolfPanelSpawner* wolves = wolfPanelSpawner.Get())
        Keep(wolves->WolfGemUnlocked.Subscribe(spendOf(*wolves)));
    else
        complete = false;
    if (autoWinBought)
        Keep(autoWinBought(spend));
    else
        complete = false;
    if (SupplyExchangeUIHandler* exchange = supplyUIHandler.Get()) {
        // The screen holds one listener; another one already there is kept and called first.
        engine::Ref<AnalyticsEventLogger> self(this);
        // This callback is not in `connections_` and stays on the screen after the logger is gone,
        // hence the reference instead of a bare `this`. With two loggers the second wraps the
        // first, so one exchange reaches both in the order they subscribed.
        exchange->OnExchangeSuccessful =
            [self, before = exchange->OnExchangeSuccessful](const SupplyExchangeData& data) {
                if (before) before(data);
                if (AnalyticsEventLogger* logger = self.Get()) logger->OnExchange(data);
            };
    } else {
        complete = false;
    }
    return complete;
}

// Reports an exchange as a spend of the amount given, named after what was received: 20 given for
// a supply named "Gold" becomes "BoughtGoldPack" with 20, and without a received supply the name
// is "BoughtPack".
void AnalyticsEventLogger::OnExchange(const SupplyExchangeData& exchange) {
    const std::string received = exchange.recievedSupply ? exchange.recievedSupply->Name() : std::string();
    OnGemSpend(GemSpendEventArgs("Bought" + received + "Pack", exchange.numGivenSupply));
}

// The handlers capture a bare `this`, so their connections must go before the logger does.
void AnalyticsEventLogger::OnDestroy() {
    connections_.clear();
}

}  // namespace Kestrune
