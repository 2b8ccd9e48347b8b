/*
 * Starts the main scene with the player's age flag already saved, then drives level-ups, wolf
 * arrivals, chests, tutorial frames and offers and reads back what the two analytics loggers
 * recorded. The Facebook logger's records land in outside.appEvents and the Firebase logger's in
 * outside.events. Values a test plants in the preferences go in before Start, and the engine
 * usually runs on a little between an action and the reading of its records. Records pile up
 * through a test, start-up included, so the checks compare with an earlier count, take the newest
 * match or clear both stores first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/TimeDelay.h"
#include "engine/Service.h"
#include "game/MainSceneFixture.h"
#include "habitats/HabitatController.h"
#include "platform/ArrayPrefs.h"
#include "platform/JsonLinesAnalytics.h"
#include "progression/chests/ChestPanelSpawner.h"
#include "services/analytics/FacebookAppEventLogger.h"
#include "services/analytics/FirebaseEventLogger.h"
#include "services/offers/Offer.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/CharacterManager.h"

using namespace Kestrune;

namespace {

std::vector<std::string> Names(const platform::JsonLinesAnalytics& service) {
    std::vector<std::string> names;
    for (const auto& record : service.Records()) names.push_back(record.name);
    return names;
}

// An absent parameter reads as -1, so a missing count fails against a real one instead of
// dereferencing null. A parameter stored as another type makes std::get throw.
std::int64_t Int(const platform::AnalyticsRecord& record, const std::string& parameter) {
    const platform::AnalyticsParameter* p = record.Find(parameter);
    return p ? std::get<std::int64_t>(p->value) : -1;
}

// The loop does not stop at a match, so the newest record of that name wins; nullptr means there
// was none. The pointer refers to the service's own record, so read it before clearing the service
// or causing more events.
const platform::AnalyticsRecord* Last(const platform::JsonLinesAnalytics& service, const std::string& name) {
    const platform::AnalyticsRecord* found = nullptr;
    for (const auto& record : service.Records())
        if (record.name == name) found = &record;
    return found;
}

class AnalyticsLoggersTest : public test::MainSceneFixture {
protected:
    // The character manager is a singleton that outlives the test, so its cache is emptied both
    // before and after to keep one test's wolves out of the next.
    AnalyticsLoggersTest() { CharacterManager::Instance().ClearCachedCharacterData(); }
    ~AnalyticsLoggersTest() override { CharacterManager::Instance().ClearCachedCharacterData(); }
    // The flag is saved before the scene starts so that the loggers find it as they come up. The
    // function returns void because ASSERT_TRUE cannot be used in one that returns a value.
    void Start(bool over13) {
        platform::ArrayPrefs::SetBool(AnalyticsEventLogger::PLAYER_OVER_13_KEY, over13);
        ASSERT_TRUE(StartMainScene());
    }
    // This lookup and the next dereference what they find without a check, so call them only once
    // Start has brought up the scene.
    PlayerXpBank& XpBank() { return *IOversightHub::Find(engine)->GetPlayerXpBank(); }
    HabitatController& Habitats() { return *engine.FindObjectOfType<HabitatController>(true); }
};

TEST_F(AnalyticsLoggersTest, UnderThirteenOnlyTheOfferTestGroupGoesOutAndNothingAfter) {
    Start(false);
    const std::vector<std::string> sent = Names(outside.appEvents);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0] == "OfferTest0" || sent[0] == "OfferTest1") << sent[0];
    // The last character of the event name is the group number: for "OfferTest1", '1' - '0' is 1,
    // and that must be the number saved. The default of -1 makes an unsaved group fail.
    EXPECT_EQ(Second().GetInt(FacebookAppEventLogger::OFFER_TEST_KEY, -1), sent[0].back() - '0');
    EXPECT_TRUE(log.Has(AnalyticsEventLogger::UNDER_13_LINE));
    EXPECT_TRUE(outside.events.Records().empty());
    // Collection is still on, so the empty list above cannot be put down to a service that was
    // switched off.
    EXPECT_TRUE(outside.events.CollectionEnabled());

    // With the flag set, the level-up and the arrival are both reported, as the later tests show.
    // Here the total must stay at the one offer group event from start-up.
    XpBank().AnnouncePlayerLevel(3);
    Habitats().AddWolfToHabitat(2, 0, std::nullopt, false);
    engine.FindObjectOfType<ChestPanelSpawner>(true)->AdCompleted(0);
    RunFor(2);
    EXPECT_EQ(outside.appEvents.Records().size(), 1u);
    EXPECT_TRUE(outside.events.Records().empty());
}

TEST_F(AnalyticsLoggersTest, TheOfferTestGroupIsDrawnOnceAndNotAboveLevelFourteen) {
    // Level 15 is the first one past the limit. It has to be saved before Start, because the group
    // is drawn while the scene comes up.
    Second().SetInt(PlayerXpBank::PLAYER_LEVEL_KEY, 15);
    Start(true);
    // Checks the saved group as well as the events, so a draw that was saved but not sent would
    // fail too.
    EXPECT_FALSE(Second().HasKey(FacebookAppEventLogger::OFFER_TEST_KEY));
    EXPECT_EQ(outside.appEvents.Count("OfferTest0") + outside.appEvents.Count("OfferTest1"), 0);
}

TEST_F(AnalyticsLoggersTest, ALevelUpReportsTheWolvesAndTheHabitatsAsTwoCounts) {
    Start(true);
    // The scene has every source both loggers listen to.
    int missing = 0;
    for (const auto& line : log.Lines())
        missing += line.text == AnalyticsEventLogger::MISSING_SOURCES_LINE ? 1 : 0;
    EXPECT_EQ(missing, 0);
    Habitats().AddWolfToHabitat(2, 0, std::nullopt, false);
    RunFor(1);
    XpBank().AnnouncePlayerLevel(4);
    const platform::AnalyticsRecord* up = Last(outside.appEvents, "PlayerLevelUp");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(Int(*up, "NewPlayerLevel"), 4);
    EXPECT_EQ(Int(*up, "Horses"), Habitats().GetNumOwnedWolves());
    EXPECT_EQ(Int(*up, "Stables"), Habitats().GetNumOwnedHabitats());
    // Guards the two checks above: if the counts were equal, a logger that swapped them or sent
    // one of them twice would still pass.
    EXPECT_NE(Int(*up, "Horses"), Int(*up, "Stables"));
    EXPECT_FALSE(up->valueToSum.has_value());
    const platform::AnalyticsRecord* firebase = Last(outside.events, FirebaseEventLogger::EVENT_LEVEL_UP);
    ASSERT_NE(firebase, nullptr);
    EXPECT_EQ(Int(*firebase, FirebaseEventLogger::PARAMETER_LEVEL), 4);
}

TEST_F(AnalyticsLoggersTest, ATimedArrivalAndAnInstantOneBothCountOnlyTheTimedOneTellsTheWolvesOwned) {
    Start(true);
    const int before = outside.appEvents.Count("Horse Purchase");
    // The last argument makes the arrival timed, which gives the habitat a TimeDelay to wait on;
    // the later call passes false and the wolf arrives at once. The result is the habitat's index,
    // negative when the wolf could not be added.
    const int habitat = Habitats().AddWolfToHabitat(2, 0, std::nullopt, true);
    ASSERT_GE(habitat, 0);
    TimeDelay* arrival = Habitats().ArrivalTimeDelay(habitat);
    ASSERT_NE(arrival, nullptr);
    arrival->SkipTimer(true);
    RunFor(1);
    EXPECT_EQ(outside.appEvents.Count("Horse Purchase"), before + 1);
    EXPECT_EQ(outside.appEvents.Count("HorsesOwned"), 1);
    // Read now because the next call adds another wolf, while the HorsesOwned record must keep the
    // number from the timed arrival.
    const int ownedAtArrival = Habitats().GetNumOwnedWolves();
    ASSERT_GE(Habitats().AddWolfToHabitat(2, 0, std::nullopt, false), 0);
    RunFor(1);
    EXPECT_EQ(outside.appEvents.Count("Horse Purchase"), before + 2);
    EXPECT_EQ(outside.appEvents.Count("HorsesOwned"), 1);
    const platform::AnalyticsRecord* owned = Last(outside.appEvents, "HorsesOwned");
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(Int(*owned, "numOfHorsesOwned"), ownedAtArrival);
}

TEST_F(AnalyticsLoggersTest, ABonusChestIsAGemSpendOfNoGemsOnBothServices) {
    Start(true);
    auto* shop = engine.FindObjectOfType<ChestPanelSpawner>(true);
    // The chest is given, not bought, so the amount is 0, yet the source still has the form of a
    // purchase: "ChestBought:" and the chest's type.
    shop->GiveChestAtPanel(0);
    RunFor(2);
    const platform::AnalyticsRecord* spend = Last(outside.appEvents, "GemSpend");
    ASSERT_NE(spend, nullptr);
    EXPECT_EQ(std::get<std::string>(spend->Find("source")->value), "ChestBought:HERO");
    EXPECT_EQ(Int(*spend, "amount"), 0);
    const platform::AnalyticsRecord* firebase =
        Last(outside.events, FirebaseEventLogger::EVENT_SPEND_VIRTUAL_CURRENCY);
    ASSERT_NE(firebase, nullptr);
    EXPECT_EQ(std::get<std::string>(firebase->Find(FirebaseEventLogger::PARAMETER_ORIGIN)->value),
              "ChestBought:HERO");
}

TEST_F(AnalyticsLoggersTest, ATutorialFrameStartGoesToBothServices) {
    Start(true);
    auto* tutorial = engine.FindObjectOfType<TutorialEvent>(true);
    ASSERT_NE(tutorial, nullptr);
    Build([&] {
        tutorial->tutorialEventFrames.emplace_back(Create("Lesson")->AddComponent<TutorialEventFrame>());
    });
    // Drops the start-up records, so the searches below can find only what follows from
    // StartEvent.
    outside.events.Clear();
    outside.appEvents.Clear();
    tutorial->StartEvent();
    RunFor(1);
    // The record is named for completion, but the start of a frame is what sends it; the Firebase
    // event checked below is likewise the tutorial-complete one.
    const platform::AnalyticsRecord* frame = Last(outside.appEvents, "TutorialFrameCompleted");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(std::get<std::string>(frame->Find("Tutorial Event Name")->value), tutorial->uniqueEventName);
    const platform::AnalyticsRecord* firebase = nullptr;
    // Searches by the group parameter and not by name, so that the name can be checked separately
    // afterwards.
    for (const auto& record : outside.events.Records())
        if (record.Find(FirebaseEventLogger::PARAMETER_GROUP_ID)) firebase = &record;
    ASSERT_NE(firebase, nullptr);
    EXPECT_EQ(firebase->name, FirebaseEventLogger::EVENT_TUTORIAL_COMPLETE);
    EXPECT_EQ(Int(*firebase, FirebaseEventLogger::PARAMETER_INDEX), Int(*frame, "Tutorial Frame Index"));
}

TEST_F(AnalyticsLoggersTest, TheWizardsOverThirteenAnswerGoesToBothServicesWhateverTheFlag) {
    Start(false);
    // The saved flag is off, which holds back the ordinary events, but this answer is still
    // reported. Each logger gets both answers and ends with a count of 1, so just one of the two
    // is logged.
    for (const bool over13 : {false, true}) {
        engine.FindObjectOfType<FirebaseEventLogger>(true)->OnPlayerPropertiesSet(over13);
        engine.FindObjectOfType<FacebookAppEventLogger>(true)->OnPlayerPropertiesSet(over13);
    }
    EXPECT_EQ(outside.events.Count("PlayerOver13Created"), 1);
    EXPECT_EQ(outside.appEvents.Count("PlayerOver13Created"), 1);
}

TEST_F(AnalyticsLoggersTest, ACompletedOfferPurchaseGoesToBothServices) {
    Start(true);
    Offer* offer = nullptr;
    // Adds a second pair of loggers that know only this offer. Their lists are filled in the same
    // Build that creates them, and the frame after it lets them start before the purchase is
    // raised.
    Build([&] {
        engine::GameObject* loggers = Create("OfferLoggers");
        offer = Create("Offer", loggers)->AddComponent<Offer>();
        offer->UNIQUE_OFFER_NAME_TERM = "StarterChest";
        loggers->AddComponent<FirebaseEventLogger>()->offers = {offer};
        loggers->AddComponent<FacebookAppEventLogger>()->offers = {offer};
    });
    RunFrames(1);
    outside.events.Clear();
    outside.appEvents.Clear();
    offer->RaiseOfferPurchased();
    const platform::AnalyticsRecord* facebook = Last(outside.appEvents, "OfferPurchase");
    ASSERT_NE(facebook, nullptr);
    EXPECT_EQ(std::get<std::string>(facebook->Find("name")->value), "StarterChest");
    const platform::AnalyticsRecord* firebase =
        Last(outside.events, FirebaseEventLogger::EVENT_ECOMMERCE_PURCHASE);
    ASSERT_NE(firebase, nullptr);
    EXPECT_EQ(std::get<std::string>(firebase->Find(FirebaseEventLogger::PARAMETER_TRANSACTION_ID)->value),
              "StarterChest");
}

}  // namespace
