/*
 * Checks the rules for buying, upgrading and filling habitats directly on the model, without a
 * scene. The model loads its state from the saved preferences when it is constructed, so tests
 * write those first and build the model after; a restart is simply a second model over the same
 * preferences and store. Gold, messages and popups go through a fake hub, and wolves live in a
 * separate store. Saved timers are announced only when CheckForExistingProgress is called, so
 * listeners have to be attached before that. Per-habitat data is kept in arrays of 60 entries, one
 * for each possible habitat, owned or not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/PreferencesUtility.h"
#include "habitats/HabitatModel.h"
#include "habitats/HabitatTestSupport.h"
#include "platform/ArrayPrefs.h"
#include "support/LogCapture.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {
namespace {

using platform::ArrayPrefs;
using platform::DateTime;

constexpr int TIMBER_WOLF = 12;  // Endangered, 12000 gold, arrives after 60 minutes

class HabitatModelTest : public ::testing::Test, public test::HabitatStoreFixture {
protected:
    // Records what every event reported, in order.
    void Listen(HabitatModel& model) {
        // Each event becomes one line of text, so a single comparison covers kind, habitat, finish
        // time, total minutes and order. An arrival due in an hour reads "arrival 0 <time> 60". A
        // test that builds several models has to call this for each of them.
        connections.push_back(
            model.OnHabitatChanged.Subscribe([this](HabitatModel&, const IntIdEventArgs& args) {
                events.push_back("changed " + std::to_string(args.ID));
            }));
        connections.push_back(
            model.OnUpgradeStarted.Subscribe([this](HabitatModel&, const TimerEventArgs& args) {
                events.push_back("upgrade " + std::to_string(args.ID) + " " + args.TimerFinishTime.ToText() +
                                 " " + std::to_string(static_cast<int>(args.TotalTime)));
            }));
        connections.push_back(
            model.OnAddWolfStarted.Subscribe([this](HabitatModel&, const TimerEventArgs& args) {
                events.push_back("arrival " + std::to_string(args.ID) + " " + args.TimerFinishTime.ToText() +
                                 " " + std::to_string(static_cast<int>(args.TotalTime)));
            }));
        connections.push_back(
            model.OnHabitatCountChanged.Subscribe([this](HabitatModel&) { events.push_back("count"); }));
    }
    // Time text as the model stores it, counted from the fake clock. The clock stands still unless
    // a test moves it, so a value computed after a call still matches exactly.
    std::string In(double minutes) const { return clock->now.AddMinutes(minutes).ToText(); }

    test::FakeHabitatHub hub;
    CharacterManager store;
    std::vector<std::string> events;
    std::vector<engine::Connection> connections;
    ::test::LogCapture log;
};

TEST_F(HabitatModelTest, NewInstallOwnsThreeBareHabitatsAndGetsTheFirstWolf) {
    HabitatModel model(hub, store);
    model.AddFirstWolfIfStarting("Midnight");

    EXPECT_EQ(model.GetOwnedHabitatsCount(), 3);
    EXPECT_EQ(model.GetBuyHabitatCost(), 5000);
    for (int h = 0; h < 3; ++h) {
        EXPECT_EQ(model.GetHabitatLevel(h), 1);
        EXPECT_FALSE(model.HabitatIsUpgrading(h));
        EXPECT_FALSE(model.IsWolfBeingAdded(h));
        EXPECT_EQ(model.GetWolfBeingAdded(h), HabitatModel::HABITAT_EMPTY);
    }
    ASSERT_EQ(store.GetNumberOfCharacters(), 1);
    auto first = store.GetCharacter(CharEntityID(0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Midnight");
    EXPECT_EQ(first->CharID(), 0);
    EXPECT_EQ(first->Personality(), Personality::Beta);
    EXPECT_EQ(first->Level(), 5);
    EXPECT_TRUE(CharacterDataContainer::GetCharacterData(0).Unlocked());

    model.AddFirstWolfIfStarting("Midnight");  // a player with a wolf gets none
    EXPECT_EQ(store.GetNumberOfCharacters(), 1);
    // Nothing was written for defaults that never changed.
    EXPECT_TRUE(ArrayPrefs::GetIntArray(HabitatModel::HABITAT_LEVEL_KEY).empty());
}

TEST_F(HabitatModelTest, BuyingTheFirstHabitatSpendsItsPriceAndRaisesTheNext) {
    hub.gold = 5000;
    HabitatModel model(hub, store);
    Listen(model);

    EXPECT_TRUE(model.BuyHabitat());
    EXPECT_EQ(hub.gold, 0);
    EXPECT_EQ(model.GetOwnedHabitatsCount(), 4);
    EXPECT_EQ(model.GetHabitatLevel(3), 1);
    // The saved number counts added habitats only; the three starting ones are not in it, so 1
    // here means 4 owned.
    EXPECT_EQ(platform::Prefs::Second().GetInt(HabitatModel::BOUGHT_HABITATS_KEY), 1);
    EXPECT_EQ(events, std::vector<std::string>{"count"});
    EXPECT_EQ(model.GetBuyHabitatCost(), 7500);
}

TEST_F(HabitatModelTest, ShortGoldOffersThePopupWhoseActionAddsTheHabitatAtOnceWithoutCharging) {
    hub.gold = 4999;
    HabitatModel model(hub, store);

    EXPECT_FALSE(model.BuyHabitat());
    EXPECT_EQ(hub.gold, 4999);
    EXPECT_EQ(model.GetOwnedHabitatsCount(), 3);
    ASSERT_EQ(hub.dialogs, std::vector<std::string>{"DialogueBody_NeedMoreGoldHabitat 5000"});

    // Running the action adds the habitat without taking the price again, so the 4999 gold stays
    // untouched.
    hub.dialogAction();  // the shortfall was paid in the popup
    EXPECT_EQ(model.GetOwnedHabitatsCount(), 4);
    EXPECT_EQ(hub.gold, 4999);
}

TEST_F(HabitatModelTest, PopupActionOutlivingTheModelDoesNothing) {
    std::function<void()> action;
    {
        HabitatModel model(hub, store);
        model.BuyHabitat();
        // The hub starts with no gold, so the purchase offers the popup. Its action is copied out
        // and run after the model is destroyed, and must then neither reach into the dead model
        // nor save a purchase.
        action = hub.dialogAction;
    }
    action();
    EXPECT_EQ(platform::Prefs::Second().GetInt(HabitatModel::BOUGHT_HABITATS_KEY), 0);
}

TEST_F(HabitatModelTest, AfterFiftySevenAddedHabitatsNothingMoreCanBeAdded) {
    // 3 starting habitats and 56 added ones make 59, so exactly one more can be bought before the
    // limit of 60.
    platform::Prefs::Second().SetInt(HabitatModel::BOUGHT_HABITATS_KEY, 56);
    hub.gold = 1000000;
    HabitatModel model(hub, store);
    EXPECT_EQ(model.GetBuyHabitatCost(), 60000);
    EXPECT_TRUE(model.BuyHabitat());
    EXPECT_EQ(model.GetOwnedHabitatsCount(), 60);

    // A price of 0 means that nothing is for sale, not that the next habitat is free. Buying and
    // winning are both refused without a message, and gold is taken for the one real purchase
    // alone.
    EXPECT_EQ(model.GetBuyHabitatCost(), 0);
    EXPECT_FALSE(model.BuyHabitat());
    EXPECT_FALSE(model.AddHabitat());
    EXPECT_EQ(model.AddHabitatWithWolf(TIMBER_WOLF), -1);
    EXPECT_EQ(hub.gold, 1000000 - 60000);
    EXPECT_TRUE(hub.infos.empty());
    EXPECT_TRUE(hub.dialogs.empty());
}

TEST_F(HabitatModelTest, PlacementTakesTheLowestHabitatThatCanHoldTheKind) {
    AddWolf(store, 0, 4);
    AddWolf(store, 0, 4);
    AddWolf(store, 2, 4);
    HabitatModel model(hub, store);

    struct Case {
        int kind;
        int habitat;
    };
    // Kind 4 joins its own kind in habitat 0 although habitat 2 would do as well. The timber wolf
    // cannot share with them, so it takes habitat 1, the lowest empty one.
    for (const Case& c : {Case{4, 0}, Case{TIMBER_WOLF, 1}}) {
        HabitatModel probe(hub, store);
        EXPECT_EQ(probe.StartAddingWolfToHabitat(c.kind, 0, Personality::Beta).habitatID, c.habitat)
            << c.kind;
        // The arrival was saved, and the next probe would load it and find the habitat taken, so
        // it is cleared first.
        probe.FinishAddingWolf(c.habitat);
    }
}

TEST_F(HabitatModelTest, PlacementSkipsHabitatsThatAreFullArrivingOrUpgrading) {
    for (int i = 0; i < 4; ++i) AddWolf(store, 0, 4);  // full
    // Just enough for one upgrade from level 1. By the end each of the three habitats is closed
    // for a different reason: 0 is full, 1 awaits a wolf and 2 is being upgraded.
    hub.gold = 600;
    HabitatModel model(hub, store);
    EXPECT_EQ(model.StartAddingWolfToHabitat(4, 0, Personality::Alpha).habitatID, 1);  // 1 now waits
    EXPECT_FALSE(model.CanAddWolfToHabitat(4, 1));                                     // even for its kind
    ASSERT_TRUE(model.StartUpgradingHabitat(2));
    EXPECT_FALSE(model.CanAddWolfToHabitat(4, 2));

    // An id of (-1, -1) stands for "no place found"; callers must test for it before using either
    // part.
    EXPECT_EQ(model.StartAddingWolfToHabitat(4, 0, Personality::Alpha), CharEntityID(-1, -1));
    EXPECT_EQ(hub.infos, std::vector<std::string>{"InfoLabel_NeedMoreHabitats HABITATLEVEL=Common"});
    EXPECT_EQ(model.AddWolfInstantly(4), CharEntityID(-1, -1));
    EXPECT_EQ(hub.infos.size(), 1u);  // an instant wolf fails silently
}

TEST_F(HabitatModelTest, TimedArrivalIsStoredAndAnnounced) {
    HabitatModel model(hub, store);
    Listen(model);

    // The index is -1 because the wolf does not exist yet; only its habitat is settled. Evolution
    // 2 and the personality are stored beside the finish time until it arrives.
    EXPECT_EQ(model.StartAddingWolfToHabitat(TIMBER_WOLF, 2, Personality::Hunter), CharEntityID(0, -1));
    const std::string due = In(60);
    // The timer event comes before the change event.
    EXPECT_EQ(events, (std::vector<std::string>{"arrival 0 " + due + " 60", "changed 0"}));
    EXPECT_EQ(ArrayPrefs::GetStringArray(HabitatModel::ADD_WOLF_FINISH_TIMES)[0], due);
    EXPECT_EQ(ArrayPrefs::GetIntArray(HabitatModel::WOLVES_ADDING_KEY)[0], TIMBER_WOLF);
    EXPECT_EQ(ArrayPrefs::GetIntArray(HabitatModel::EVOLUTION_KEY)[0], 2);
    EXPECT_EQ(ArrayPrefs::GetIntArray(HabitatModel::PERSONALITY_KEY)[0], ToInt(Personality::Hunter));
    EXPECT_EQ(ArrayPrefs::GetIntArray(HabitatModel::PERSONALITY_KEY).size(), 60u);

    // Finishing resets all saved parts of the arrival to their defaults, so nothing of this wolf
    // carries over to the next one.
    model.FinishAddingWolf(0);
    EXPECT_FALSE(model.IsWolfBeingAdded(0));
    EXPECT_EQ(model.GetWolfBeingAdded(0), -1);
    EXPECT_EQ(model.GetEvolutionOfWolfBeingAdded(0), 0);
    EXPECT_EQ(model.GetPersonalityOfWolfBeingAdded(0), ToInt(Personality::Beta));
    EXPECT_EQ(events.back(), "changed 0");
}

// Kinds, evolutions and personalities that no wolf can have.
struct BadArrival {
    int kind;
    int evolution;
    int personality;
    const char* fault;
};
constexpr BadArrival BAD_ARRIVALS[] = {
    {5, 0, 1, "kind 5 is not in the catalogue"},        {-1, 0, 1, "kind -1 is not in the catalogue"},
    {TIMBER_WOLF, 4, 1, "evolution 4 is outside 0..3"}, {TIMBER_WOLF, -1, 1, "evolution -1 is outside 0..3"},
    {TIMBER_WOLF, 0, 4, "personality 4 is unknown"},
};

TEST_F(HabitatModelTest, AnArrivalNoWolfCanComeOutOfIsRefused) {
    for (const BadArrival& bad : BAD_ARRIVALS) {
        // The store is empty, so there is room everywhere and a refusal can only come from the bad
        // value. It is told to the log alone: no event, no message to the player and nothing left
        // waiting.
        HabitatModel model(hub, store);
        Listen(model);
        EXPECT_EQ(model.StartAddingWolfToHabitat(bad.kind, bad.evolution,
                                                 static_cast<Personality>(bad.personality)),
                  CharEntityID(-1, -1))
            << bad.fault;
        EXPECT_TRUE(log.HasSubstring(bad.fault)) << bad.fault;
        EXPECT_FALSE(model.IsWolfBeingAdded(0)) << bad.fault;
        EXPECT_TRUE(events.empty()) << bad.fault;
        EXPECT_TRUE(hub.infos.empty()) << bad.fault;
        connections.clear();
    }
}

TEST_F(HabitatModelTest, ASavedArrivalNoWolfCanComeOutOfIsDroppedAndFreesItsHabitat) {
    for (const BadArrival& bad : BAD_ARRIVALS) {
        // Every pass starts from empty preferences, so what the previous model wrote back cannot
        // hide a fault in this one.
        platform::Prefs::ResetInMemory();
        std::vector<std::string> times(60, "");
        std::vector<int> kinds(60, HabitatModel::HABITAT_EMPTY), evolutions(60, 0), personalities(60, 1);
        // A finish time is what marks an arrival: even the row with kind -1 is reported as a
        // dropped arrival rather than taken for an empty habitat.
        times[0] = times[1] = In(30);
        kinds[0] = bad.kind;
        evolutions[0] = bad.evolution;
        personalities[0] = bad.personality;
        kinds[1] = TIMBER_WOLF;  // a sound arrival beside it stays
        ArrayPrefs::SetStringArray(HabitatModel::ADD_WOLF_FINISH_TIMES, times);
        ArrayPrefs::SetIntArray(HabitatModel::WOLVES_ADDING_KEY, kinds);
        ArrayPrefs::SetIntArray(HabitatModel::EVOLUTION_KEY, evolutions);
        ArrayPrefs::SetIntArray(HabitatModel::PERSONALITY_KEY, personalities);
        std::vector<int> levels(60, 1);
        // A level other than the default, to show that dropping the arrival leaves the habitat's
        // other data alone.
        levels[0] = 3;
        ArrayPrefs::SetIntArray(HabitatModel::HABITAT_LEVEL_KEY, levels);
        log.Clear();

        HabitatModel model(hub, store);
        Listen(model);
        model.CheckForExistingProgress();
        EXPECT_TRUE(log.HasSubstring("saved arrival in habitat 0 is dropped: " + std::string(bad.fault)))
            << bad.fault;
        EXPECT_FALSE(model.IsWolfBeingAdded(0)) << bad.fault;
        EXPECT_TRUE(model.CanAddWolfToHabitat(TIMBER_WOLF, 0)) << bad.fault;
        // Only the sound arrival is announced. Its total is the 60 minutes of the kind, not the 30
        // that remain.
        EXPECT_EQ(events, std::vector<std::string>{"arrival 1 " + In(30) + " 60"}) << bad.fault;
        EXPECT_EQ(ArrayPrefs::GetStringArray(HabitatModel::ADD_WOLF_FINISH_TIMES)[0], "") << bad.fault;
        EXPECT_EQ(ArrayPrefs::GetStringArray(HabitatModel::ADD_WOLF_FINISH_TIMES)[1], In(30)) << bad.fault;
        EXPECT_EQ(ArrayPrefs::GetIntArray(HabitatModel::WOLVES_ADDING_KEY)[1], TIMBER_WOLF) << bad.fault;
        EXPECT_EQ(ArrayPrefs::GetIntArray(HabitatModel::HABITAT_LEVEL_KEY), levels) << bad.fault;
        connections.clear();
        events.clear();
    }
}

TEST_F(HabitatModelTest, InstantWolfIsCreatedAtOnceWithoutEvents) {
    AddWolf(store, 0, 4);
    HabitatModel model(hub, store);
    Listen(model);
    const CharEntityID id = model.AddWolfInstantly(4);
    // Habitat 0 already holds a wolf of this kind, so the new one gets index 1.
    EXPECT_EQ(id, CharEntityID(0, 1));
    auto wolf = store.GetCharacter(id);
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->Level(), 1);
    EXPECT_EQ(wolf->evolution(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(HabitatModelTest, ShortSavedArrayIsPaddedAndWrittenBack) {
    const std::vector<int> ten = {2, 3, 4, 5, 1, 2, 3, 4, 5, 1};
    ArrayPrefs::SetIntArray(HabitatModel::HABITAT_LEVEL_KEY, ten);
    ArrayPrefs::SetStringArray(HabitatModel::ADD_WOLF_FINISH_TIMES, std::vector<std::string>{"", ""});

    HabitatModel model(hub, store);
    // Saved values keep their places and the missing 50 levels become 1. The full array is written
    // back on construction, so later reads find all 60 entries.
    std::vector<int> expected = ten;
    expected.resize(60, 1);
    EXPECT_EQ(model.GetHabitatLevels(), expected);
    EXPECT_EQ(ArrayPrefs::GetIntArray(HabitatModel::HABITAT_LEVEL_KEY), expected);
    EXPECT_EQ(ArrayPrefs::GetStringArray(HabitatModel::ADD_WOLF_FINISH_TIMES).size(), 60u);
}

TEST_F(HabitatModelTest, ArrivalSurvivesARestartWithItsStoredTime) {
    std::string due;
    {
        HabitatModel before(hub, store);
        before.StartAddingWolfToHabitat(TIMBER_WOLF, 0, Personality::Beta);
        // Taken before the clock moves. After the ten minutes below, 50 remain, but the stored
        // finish time and the total of 60 must stay as they were; a timer started afresh would end
        // ten minutes late.
        due = In(60);
    }
    clock->AddMinutes(10);
    HabitatModel after(hub, store);
    Listen(after);
    after.CheckForExistingProgress();
    EXPECT_EQ(events, std::vector<std::string>{"arrival 0 " + due + " 60"});
}

TEST_F(HabitatModelTest, HabitatUpgradingWhileAWolfArrivesAnnouncesBothTimers) {
    hub.gold = 600;
    {
        HabitatModel before(hub, store);
        before.StartAddingWolfToHabitat(TIMBER_WOLF, 0, Personality::Beta);
        ASSERT_TRUE(before.StartUpgradingHabitat(0));
    }
    HabitatModel after(hub, store);
    Listen(after);
    after.CheckForExistingProgress();
    // For one habitat the upgrade is announced before the arrival, although the arrival was
    // started first.
    EXPECT_EQ(events,
              (std::vector<std::string>{"upgrade 0 " + In(10) + " 10", "arrival 0 " + In(60) + " 60"}));
}

TEST_F(HabitatModelTest, UnreadableStoredTimeEndsTheTimerNow) {
    std::vector<std::string> times(60);
    times[1] = "not a date";
    ArrayPrefs::SetStringArray(HabitatModel::HABITAT_UPGRADE_FINISH_TIMES, times);
    HabitatModel model(hub, store);
    Listen(model);
    model.CheckForExistingProgress();
    // A finish time that cannot be read counts as due now, so the habitat is not locked forever.
    // The total of 10 minutes is that of an upgrade from level 1, and the blank entries announce
    // nothing.
    EXPECT_EQ(events, std::vector<std::string>{"upgrade 1 " + In(0) + " 10"});
    EXPECT_TRUE(log.HasSubstring("HabitatUpgradeFinishTimes entry 1 'not a date' is not a date"));
}

TEST_F(HabitatModelTest, UpgradesFollowTheTable) {
    struct Row {
        int fromLevel;
        int gold;
        int minutes;
    };
    // Starting level, price in gold and minutes for each possible upgrade. Level 5 is the top, so
    // there is no fifth row.
    for (const Row& row : {Row{1, 600, 10}, Row{2, 800, 20}, Row{3, 900, 40}, Row{4, 1000, 90}}) {
        std::vector<int> levels(60, 1);
        levels[0] = row.fromLevel;
        ArrayPrefs::SetIntArray(HabitatModel::HABITAT_LEVEL_KEY, levels);
        // Exactly the price, so a gold count of 0 afterwards proves that the right amount was
        // taken.
        hub.gold = row.gold;
        events.clear();
        connections.clear();
        HabitatModel model(hub, store);
        Listen(model);
        EXPECT_EQ(model.GetHabitatLevelUpCost(0), row.gold);
        ASSERT_TRUE(model.StartUpgradingHabitat(0)) << row.fromLevel;
        EXPECT_EQ(hub.gold, 0);
        const std::string due = In(row.minutes);
        EXPECT_EQ(events, (std::vector<std::string>{"upgrade 0 " + due + " " + std::to_string(row.minutes),
                                                    "changed 0"}));
        EXPECT_TRUE(model.HabitatIsUpgrading(0));
        // Called directly, without moving the clock: the model raises the level when told to and
        // leaves it to the caller to know that the time is up.
        model.FinishHabitatUpgrade(0);
        EXPECT_FALSE(model.HabitatIsUpgrading(0));
        EXPECT_EQ(model.GetHabitatLevel(0), row.fromLevel + 1);
        EXPECT_EQ(ArrayPrefs::GetIntArray(HabitatModel::HABITAT_LEVEL_KEY)[0], row.fromLevel + 1);
    }
}

TEST_F(HabitatModelTest, UpgradeRefusals) {
    std::vector<int> levels(60, 1);
    levels[0] = 5;
    ArrayPrefs::SetIntArray(HabitatModel::HABITAT_LEVEL_KEY, levels);
    // One short of the 600 for an upgrade from level 1, while habitat 0 is at the top and has
    // nothing to pay for.
    hub.gold = 599;
    HabitatModel model(hub, store);

    EXPECT_EQ(model.GetHabitatLevelUpCost(0), 0);
    EXPECT_FALSE(model.StartUpgradingHabitat(0));  // top level: nothing paid, no message
    EXPECT_TRUE(hub.infos.empty());

    EXPECT_FALSE(model.StartUpgradingHabitat(1));  // short of 600
    EXPECT_EQ(hub.infos, std::vector<std::string>{"InfoLabel_NotEnoughGold"});
    EXPECT_EQ(hub.gold, 599);

    // Enough for two upgrades, so the second refusal comes from the upgrade already running and
    // not from a lack of gold.
    hub.gold = 1200;
    ASSERT_TRUE(model.StartUpgradingHabitat(1));
    EXPECT_FALSE(model.StartUpgradingHabitat(1));  // one running upgrade is paid once
    EXPECT_EQ(hub.gold, 600);

    // Even the unpaid path stops at level 5.
    model.UpgradeHabitat(0);
    EXPECT_EQ(model.GetHabitatLevel(0), 5);
}

TEST_F(HabitatModelTest, WonHabitatComesAtTheTopLevelWithANewWolf) {
    HabitatModel model(hub, store);
    Listen(model);
    EXPECT_EQ(model.AddHabitatWithWolf(TIMBER_WOLF), 3);
    // The count event comes first, so listeners know of the fourth habitat before they hear that
    // number 3 has changed.
    EXPECT_EQ(events, (std::vector<std::string>{"count", "changed 3"}));
    EXPECT_EQ(model.GetHabitatLevel(3), 5);
    ASSERT_EQ(store.GetCharactersInHabitat(3).size(), 1u);
    EXPECT_EQ(store.GetCharactersInHabitat(3)[0]->Level(), 1);
    EXPECT_EQ(store.GetCharactersInHabitat(3)[0]->CharID(), TIMBER_WOLF);
    // A won habitat raises the next price just as a bought one does, from 5000 to 7500.
    EXPECT_EQ(model.GetBuyHabitatCost(), 7500);
}

TEST_F(HabitatModelTest, SellingPaysAFifthOfThePriceAndRenumbers) {
    AddWolf(store, 0, 4);
    AddWolf(store, 1, TIMBER_WOLF);
    AddWolf(store, 1, TIMBER_WOLF);
    auto third = AddWolf(store, 1, TIMBER_WOLF);
    HabitatModel model(hub, store);
    Listen(model);

    // Of the wolves (1, 0), (1, 1) and (1, 2) the middle one is sold for 12000 / 5 = 2400. The
    // last one then moves up to (1, 1), so ids noted before a sale may point to another wolf or to
    // none.
    EXPECT_TRUE(model.SellWolf(CharEntityID(1, 1)));
    EXPECT_EQ(hub.gold, 2400);
    EXPECT_EQ(events, std::vector<std::string>{"changed 1"});
    EXPECT_EQ(store.GetCharactersInHabitat(1).size(), 2u);
    EXPECT_EQ(*third->ID(), CharEntityID(1, 1));

    EXPECT_FALSE(model.SellWolf(CharEntityID(2, 0)));
    EXPECT_EQ(hub.infos, std::vector<std::string>{"InfoLabel_NoWolfInHabitat"});
}

TEST_F(HabitatModelTest, TheLastWolfCannotBeSold) {
    AddWolf(store, 0, TIMBER_WOLF);
    HabitatModel model(hub, store);
    // The refusal depends on the number of wolves owned, not on the kind: a player must keep at
    // least one.
    EXPECT_FALSE(model.SellWolf(CharEntityID(0, 0)));
    EXPECT_EQ(hub.infos, std::vector<std::string>{"InfoLabel_CantSellWolf"});
    EXPECT_EQ(hub.gold, 0);
    EXPECT_EQ(store.GetNumberOfCharacters(), 1);
}

TEST_F(HabitatModelTest, SavedValuesOutsideTheirRangesAreHeldInAndLogged) {
    std::vector<int> levels(60, 1);
    levels[4] = 9;
    levels[5] = 0;
    ArrayPrefs::SetIntArray(HabitatModel::HABITAT_LEVEL_KEY, levels);
    // Far above the 57 that can be added, so the model owns 60 rather than 83. The levels are held
    // to 1..5 in the same way: 9 becomes 5 and 0 becomes 1.
    platform::Prefs::Second().SetInt(HabitatModel::BOUGHT_HABITATS_KEY, 80);
    HabitatModel model(hub, store);
    EXPECT_EQ(model.GetHabitatLevel(4), 5);
    EXPECT_EQ(model.GetHabitatLevel(5), 1);
    EXPECT_EQ(model.GetOwnedHabitatsCount(), 60);
    EXPECT_TRUE(log.HasSubstring("saved level 9 of habitat 4"));
    EXPECT_TRUE(log.HasSubstring("saved BoughtHabitats 80"));
}

TEST_F(HabitatModelTest, LevelCountsAndFreeUpgrades) {
    std::vector<int> levels(60, 1);
    levels[0] = 3;
    levels[1] = 5;
    levels[2] = 3;
    ArrayPrefs::SetIntArray(HabitatModel::HABITAT_LEVEL_KEY, levels);
    AddWolf(store, 0, 4, 5);
    HabitatModel model(hub, store);
    // Position 0 stands for level 1, so two habitats at level 3 appear at position 2. Only the
    // three owned ones count; the other 57 entries, all at level 1, are left out.
    EXPECT_EQ(model.GetHabitatsOfEachLevel(), (std::vector<int>{0, 0, 2, 0, 1}));
    // Here the position is the level itself, unlike in the habitat counts above.
    EXPECT_EQ(model.GetWolvesOfEachLevel()[5], 1);
    // Habitats 0 and 2 share the lowest level, 3, and the lower number wins.
    EXPECT_EQ(model.GetLowestLevelHabitat(), 0);
    model.UpgradeHabitatViaCompleter(5);  // highest below 5, lowest id among equals
    EXPECT_EQ(model.GetHabitatLevels()[0], 4);
    model.UpgradeHabitatViaLevelUp();  // lowest level now: habitat 2 at 3
    EXPECT_EQ(model.GetHabitatLevels()[2], 4);
}

}  // namespace
}  // namespace Kestrune
