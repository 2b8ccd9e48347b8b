/*
 * Exercises the player's XP and level rules: loading a stored level, gaining XP, sizing the bar
 * and setting the level directly. A bank takes its level from the preference store when
 * constructed, so tests that need a certain level write it there first. A gain reports through two
 * events, one for the value and one for the level, and which of them fire tells a plain gain, a
 * level-up and a refused amount apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/PreferenceStores.h"
#include "support/LogCapture.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {
namespace {

class PlayerXpBankTest : public ::testing::Test {
protected:
    // The store is wiped on both sides of a test, so a saved level neither leaks in from an
    // earlier test nor out to a later one.
    void SetUp() override { platform::Prefs::ResetInMemory(); }
    void TearDown() override { platform::Prefs::ResetInMemory(); }

    // Counts both events of a bank.
    struct Recorder {
        // Both callbacks capture this, so a Recorder has to stay where it was built. A copy would
        // leave them writing to the first object.
        explicit Recorder(PlayerXpBank& bank)
            : value(bank.PlayerXPValueChanged.Subscribe([this] { ++values; })),
              level(bank.PlayerLevelChanged.Subscribe(
                  [this](PlayerXpBank&, const IntIdEventArgs& n) { levels.push_back(n.ID); })) {}
        // The counters are declared ahead of the connections, so they exist before the
        // subscriptions start and are destroyed after them.
        int values = 0;
        std::vector<int> levels;
        engine::Connection value, level;
    };

    test::LogCapture log;
};

TEST_F(PlayerXpBankTest, StoredLevelLoadsHeldIntoTheLevelRange) {
    struct Case {
        int stored;
        int loaded;
        bool logged;
    };
    // Levels run from 1 to 33, both ends included. 33 loads silently, while 40 is brought down to
    // 33 and 0 up to 1, each with a log line.
    for (const Case& c : {Case{12, 12, false}, Case{33, 33, false}, Case{40, 33, true}, Case{0, 1, true},
                          Case{-5, 1, true}}) {
        // One capture serves all the rounds, so an earlier round's message would otherwise count
        // for this one.
        log.Clear();
        platform::Prefs::Second().SetInt(PlayerXpBank::PLAYER_LEVEL_KEY, c.stored);
        PlayerXpBank bank;
        EXPECT_EQ(bank.PlayerLevel(), c.loaded) << c.stored;
        EXPECT_EQ(log.HasSubstring("Saved PlayerLevel"), c.logged) << c.stored;
    }
}

TEST_F(PlayerXpBankTest, FreshInstallStartsAtLevelOneOfOneQuest) {
    PlayerXpBank bank;
    EXPECT_EQ(bank.PlayerLevel(), 1);
    EXPECT_EQ(bank.CurrentXpForLevel, 0);
    EXPECT_EQ(bank.TotalXpForLevel, 10);
    // Falling back to level 1 writes nothing, so the store still shows that no level was saved.
    EXPECT_FALSE(platform::Prefs::Second().HasKey(PlayerXpBank::PLAYER_LEVEL_KEY));
}

TEST_F(PlayerXpBankTest, ZeroRaisesOnlyTheValueEventAndNegativeNothing) {
    PlayerXpBank bank;
    Recorder r(bank);
    // Zero counts as a gain and notifies value listeners, while a negative amount is dropped
    // before either event.
    bank.AddPlayerXP(0);
    EXPECT_EQ(r.values, 1);
    bank.AddPlayerXP(-10);
    EXPECT_EQ(r.values, 1);
    EXPECT_TRUE(r.levels.empty());
    EXPECT_EQ(bank.CurrentXpForLevel, 0);
}

TEST_F(PlayerXpBankTest, OvershootGivesOneLevelSavedBeforeTheValueEvent) {
    PlayerXpBank bank;
    Recorder r(bank);
    std::vector<int> order;
    auto levelFirst =
        bank.PlayerLevelChanged.Subscribe([&](PlayerXpBank&, const IntIdEventArgs&) { order.push_back(1); });
    auto valueSecond = bank.PlayerXPValueChanged.Subscribe([&] { order.push_back(2); });
    // 1000 XP against a bar of 10 still gives a single level, and the surplus is neither spent nor
    // turned into more levels. Level listeners run before value listeners, so the latter already
    // see the new level.
    bank.AddPlayerXP(1000);
    EXPECT_EQ(bank.PlayerLevel(), 2);
    EXPECT_EQ(r.levels, (std::vector<int>{2}));
    EXPECT_EQ(platform::Prefs::Second().GetInt(PlayerXpBank::PLAYER_LEVEL_KEY), 2);
    EXPECT_EQ(bank.CurrentXpForLevel, 1000);  // the quest book resets it
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(PlayerXpBankTest, NoLevelUpAtTheTopLevel) {
    platform::Prefs::Second().SetInt(PlayerXpBank::PLAYER_LEVEL_KEY, 33);
    PlayerXpBank bank;
    Recorder r(bank);
    // At 33 the XP still grows past the bar and the value event still fires; only the level stays
    // put.
    bank.AddPlayerXP(5000);
    EXPECT_EQ(bank.PlayerLevel(), 33);
    EXPECT_TRUE(r.levels.empty());
    EXPECT_EQ(r.values, 1);
    EXPECT_EQ(bank.CurrentXpForLevel, 5000);
}

TEST_F(PlayerXpBankTest, InitialiseXPSizesTheBarByTheBook) {
    platform::Prefs::Second().SetInt(PlayerXpBank::PLAYER_LEVEL_KEY, 3);
    PlayerXpBank bank;
    Recorder r(bank);
    // A quest is worth 30 XP at level 3. A book of no quests is sized as one quest and comes out
    // full, 30 of 30.
    bank.InitialiseXP(0, 0);
    EXPECT_EQ(bank.CurrentXpForLevel, 30);
    EXPECT_EQ(bank.TotalXpForLevel, 30);
    // Two quests done out of five: 2 x 30 = 60 of 5 x 30 = 150. Sizing the bar raises no value
    // event, so a caller that needs a redraw cannot count on one.
    bank.InitialiseXP(2, 5);
    EXPECT_EQ(bank.CurrentXpForLevel, 60);
    EXPECT_EQ(bank.TotalXpForLevel, 150);
    EXPECT_EQ(r.values, 0);
}

TEST_F(PlayerXpBankTest, SetterHoldsTheLevelInRangeAndSavesNothing) {
    PlayerXpBank bank;
    // Too high is cut to 33, but zero and below are ignored and the present level stays. Loading
    // differs here: a stored 0 or -5 becomes 1.
    bank.SetPlayerLevel(50);
    EXPECT_EQ(bank.PlayerLevel(), 33);
    bank.SetPlayerLevel(-1);
    EXPECT_EQ(bank.PlayerLevel(), 33);
    bank.SetPlayerLevel(0);
    EXPECT_EQ(bank.PlayerLevel(), 33);
    bank.SetPlayerLevel(7);
    EXPECT_EQ(bank.PlayerLevel(), 7);
    EXPECT_FALSE(platform::Prefs::Second().HasKey(PlayerXpBank::PLAYER_LEVEL_KEY));
}

}  // namespace
}  // namespace Kestrune
