/*
 * Shapes game notices into named events with an optional sum and parameters for the app-event
 * service. At the start the offer group draw, the age answer and the storyboard are handled
 * whatever the age flag says; the remaining sources are subscribed only for a player over 13.
 * Events pass through Send, except store purchases, which use the service's own purchase call.
 */
#include "services/analytics/FacebookAppEventLogger.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "habitats/HabitatController.h"
#include "platform/PlatformStore.h"
#include "platform/PreferenceStores.h"
#include "services/social/FacebookController.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {

// The service is looked up for each event, so no pointer to it is held; without one the event is
// dropped. An empty `sum` marks an event that has no value to add up.
void FacebookAppEventLogger::Send(const std::string& name, std::optional<double> sum,
                                  const platform::AnalyticsParameters& parameters) {
    if (platform::AppEventAnalytics* service = engine::Service<platform::AppEventAnalytics>::Get())
        service->LogAppEvent(name, sum, parameters);
}

void FacebookAppEventLogger::OnBegin() {
    // Kept in a local because the next three steps must run for either answer before the early
    // return.
    const bool over13 = ReadAgeFlag();
    DrawOfferTestGroup();
    SubscribeAgeAnswer();
    if (storyboardStarted) Keep(storyboardStarted([] { Send("StoryBoardStartedAllAges", 1.0); }));
    if (!over13) return;
    // SubscribeShared has to stand first: were the storyboard tested first, an empty one would
    // short-circuit the condition and no shared source would be subscribed.
    bool complete = SubscribeShared() && storyboardStarted;
    if (HabitatController* habitats = stableController.Get()) {
        Keep(habitats->OnWolfAdded.Subscribe(
            [](HabitatController&, const IntIdEventArgs&) { Send("Horse Purchase", 1.0, {}); }));
        // The count is read from the sender when the timer finishes, so it is the total owned at
        // that moment, not the number added.
        Keep(habitats->OnAddWolfTimerFinished.Subscribe([](HabitatController& sender) {
            Send("HorsesOwned", std::nullopt,
                 {{"numOfHorsesOwned", std::int64_t{sender.GetNumOwnedWolves()}}});
        }));
    } else {
        complete = false;
    }
    // Only a player's first social login counts; the controller marks it after telling its listeners.
    if (FacebookController* social = facebookController.Get()) {
        // The handler holds a reference, not the pointer, and sends nothing if the controller is
        // gone by then.
        Keep(social->LoginSuccessful.Subscribe([ref = engine::Ref<FacebookController>(social)] {
            const FacebookController* alive = ref.Get();
            if (alive && !alive->HasLoggedInBefore()) Send("FBLogins", 1.0);
        }));
    } else {
        complete = false;
    }
    if (!complete) engine::Log::Error(MISSING_SOURCES_LINE);
}

// The stored key marks the draw as done. With no experience bank, or above the level limit,
// nothing is stored, so the next start tries again: level 14 still draws, level 15 does not.
void FacebookAppEventLogger::DrawOfferTestGroup() {
    auto& second = platform::Prefs::Second();
    // Tests for the key and not its value, because 0 is a valid group.
    if (second.HasKey(OFFER_TEST_KEY)) return;
    IOversightHub* model = IOversightHub::Find(Owner().OwnerEngine());
    const PlayerXpBank* bank = model ? model->GetPlayerXpBank() : nullptr;
    if (!bank || bank->PlayerLevel() > OFFER_TEST_MAX_LEVEL) return;
    // A source of its own, so a seeded run plays as it did before the draw.
    const int group = engine::Random::Shared().Branch(0x0FF7).Range(0, 2);
    // Stored before sending, so the group stays fixed even when no service is there to report it.
    // Group 0 goes out as "OfferTest0".
    second.SetInt(OFFER_TEST_KEY, group);
    Send("OfferTest" + std::to_string(group), 1.0);
    engine::Log::Info("OfferTest set to: " + std::to_string(group));
}

// An answer of over 13 is reported at once, but it does not subscribe the sources that OnBegin
// left out; that takes another OnBegin with the flag set.
void FacebookAppEventLogger::OnPlayerPropertiesSet(bool over13) {
    if (over13) Send("PlayerOver13Created", 1.0);
}

// The balances and counts are read when the notice arrives. Without a habitat controller both
// counts go out as 0, the same as for a player who owns none.
void FacebookAppEventLogger::OnLevelChanged(int level) {
    HabitatController* habitats = stableController.Get();
    Send("PlayerLevelUp", std::nullopt,
         {{"NewPlayerLevel", std::int64_t{level}},
          {"Horseshoes", std::int64_t{SupplyContainer::GoldSupply().Amount()}},
          {"Gems", std::int64_t{SupplyContainer::GemSupply().Amount()}},
          {"Horses", std::int64_t{habitats ? habitats->GetNumOwnedWolves() : 0}},
          {"Stables", std::int64_t{habitats ? habitats->GetNumOwnedHabitats() : 0}}});
}

void FacebookAppEventLogger::OnTutorialCompleted(bool skipped, const std::string& lastFrame) {
    Send("TutorialCompleted", 1.0, {{"Tutorial Skipped", skipped}, {"Last active frame", lastFrame}});
}

void FacebookAppEventLogger::OnFrameStarted(const std::string& eventName, int index) {
    Send("TutorialFrameCompleted", 1.0,
         {{"Tutorial Event Name", eventName}, {"Tutorial Frame Index", std::int64_t{index}}});
}

// Bypasses Send because LogPurchase takes the price together with its currency code.
void FacebookAppEventLogger::OnPurchaseSuccessful(const platform::StoreProduct& product) {
    if (platform::AppEventAnalytics* service = engine::Service<platform::AppEventAnalytics>::Get())
        service->LogPurchase(product.metadata.localizedPrice, product.metadata.isoCurrencyCode,
                             {{"Product ID", product.id}});
}

void FacebookAppEventLogger::OnVipStarted(int tier) {
    Send("VIPPurchase", std::nullopt, {{"duration", VipTierName(tier)}});
}

// Every shared gem source ends here; a spend of 20 from "BoughtGoldPack" goes out with that source
// and amount 20, and with no sum.
void FacebookAppEventLogger::OnGemSpend(const GemSpendEventArgs& spend) {
    Send("GemSpend", std::nullopt, {{"source", spend.Source}, {"amount", std::int64_t{spend.Amount}}});
}

void FacebookAppEventLogger::OnOfferPurchased(const std::string& offerName) {
    Send("OfferPurchase", std::nullopt, {{"name", offerName}});
}

}  // namespace Kestrune
