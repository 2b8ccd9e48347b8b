/*
 * Tests how wolves gain experience through the bank: the curve lookup, the bounds of the level
 * bar, the cap set by evolution, the events and the saved copy. Wolves are made by the shared
 * character manager and then given their starting XP directly. Their level is not set anywhere
 * here but follows from XP, so a gain of XP is what moves a wolf to another level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Random.h"
#include "platform/ArrayPrefs.h"
#include "wolves/BankTestSupport.h"
#include "wolves/levels/XPandLevelBank.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterManager.h"
#include "wolves/roster/DifficultyCurves.h"
#include "wolves/roster/WolfSaveCodec.h"

namespace Kestrune {
namespace {

using Wolf = XPandLevelBank::Wolf;

class XPandLevelBankTest : public ::testing::Test {
protected:
    // A fixed seed, so that random draws from the shared generator repeat from run to run.
    XPandLevelBankTest() { engine::Random::Shared().Seed(3); }

    // Each wolf in a habitat of its own, so none goes past a habitat's four places.
    Wolf AddWolf(int xp, int evolution = 0) {
        // Counting starts at habitat 0, so a test's first wolf has habitat 0 and index 0. The
        // saved-XP check and the lookup by id rely on that.
        Wolf wolf = CharacterManager::Instance().AddNewCharacter(nextHabitat_++,
                                                                 CharacterDataContainer::GetCharacterData(1),
                                                                 evolution, "Ash", Personality::Beta, 1);
        wolf->SetXp(xp);
        return wolf;
    }
    // Records both events of the bank.
    void Record() {
        // Listening starts with this call and not with the fixture. Tests call it after preparing
        // their wolf, and one depends on the bank having no listeners until then.
        values_ = bank.WolfXPValueChanged.Subscribe(
            [this](const Wolf&, bool levelled) { values.push_back(levelled); });
        levels_ =
            bank.WolfLevelChanged.Subscribe([this](const Wolf&, int level) { levels.push_back(level); });
    }
    static int SavedXp(int habitat, int index) {
        // XP is saved as one array per habitat, with the wolf's index as the position. A missing
        // entry makes at() throw, which fails the test instead of reading garbage.
        return platform::ArrayPrefs::GetIntArray(WolfSaveCodec::FieldKey(habitat, WolfSaveCodec::XP_SUFFIX))
            .at(static_cast<std::size_t>(index));
    }

    test::ScopedBankWorld world;
    XPandLevelBank bank;
    std::vector<bool> values;
    std::vector<int> levels;

private:
    engine::Connection values_, levels_;
    int nextHabitat_ = 0;
};

TEST_F(XPandLevelBankTest, LevelIsTheNumberOfCurveEntriesReached) {
    // A curve entry counts as reached when XP equals it: 49 has reached only the entry 0, while 50
    // has reached 0 and 50 and gives level 2. Beyond the last entry, 21750, the level stays 30.
    const std::pair<int, int> cases[] = {{0, 1},     {49, 1},     {50, 2},     {149, 2},
                                         {2250, 10}, {21749, 29}, {21750, 30}, {90000, 30}};
    for (auto [xp, level] : cases)
        EXPECT_EQ(XPandLevelBank::CalculateLevel(xp, DifficultyCurves::WolfXPandLevelCurve), level) << xp;
}

TEST_F(XPandLevelBankTest, LevelBarBounds) {
    struct Case {
        int xp, lower, upper;
    };
    // The bounds are the thresholds of the present level and the next. Level 30 has no next one,
    // so it keeps level 29's span, 20300 to 21750, and the bar reads full.
    for (const Case& c : {Case{0, 0, 50}, Case{49, 0, 50}, Case{2250, 2250, 2750}, Case{21000, 20300, 21750},
                          Case{21750, 20300, 21750}, Case{30000, 20300, 21750}}) {
        Wolf wolf = AddWolf(c.xp, 3);
        EXPECT_EQ(bank.CalcWolfLowerXPBound(*wolf), c.lower) << c.xp;
        EXPECT_EQ(bank.CalcWolfUpperXPBound(*wolf), c.upper) << c.xp;
    }
}

TEST_F(XPandLevelBankTest, ExperienceStopsAtTheEvolutionCap) {
    Wolf wolf = AddWolf(2200);
    Record();
    // 2200 + 500 would be 2700, but evolution 0 ends at level 10, whose threshold is 2250; the
    // rest is lost. The wolf moves from level 9 to 10, hence one true and one level event.
    bank.AddWolfXP(wolf, 500);
    EXPECT_EQ(wolf->xp(), 2250);
    EXPECT_EQ(bank.CalcWolfLevel(*wolf), 10);
    EXPECT_EQ(values, (std::vector<bool>{true}));
    EXPECT_EQ(levels, (std::vector<int>{10}));
    EXPECT_EQ(SavedXp(0, 0), 2250);

    // At the cap a gain changes nothing, but the wolf is still saved and told.
    bank.AddWolfXP(wolf, 100);
    EXPECT_EQ(wolf->xp(), 2250);
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    EXPECT_EQ(levels, (std::vector<int>{10}));
    // This is the distance to the next curve entry, 2750 - 2250, and it ignores the cap that keeps
    // this wolf from getting there.
    EXPECT_EQ(bank.GetXpNeededToLevelWolf(*wolf), 500);
}

TEST_F(XPandLevelBankTest, CapsByEvolution) {
    // Each cap is the XP at which the evolution's top level begins: 2250 opens level 10 and 21750
    // opens level 30.
    const std::pair<int, int> caps[] = {{0, 2250}, {1, 5250}, {2, 9500}, {3, 21750}};
    for (auto [evolution, cap] : caps) {
        Wolf wolf = AddWolf(0, evolution);
        bank.AddWolfXP(wolf, 100000);
        EXPECT_EQ(wolf->xp(), cap) << evolution;
    }
}

TEST_F(XPandLevelBankTest, CrossingTwoLevelsRaisesOneLevelEvent) {
    Wolf wolf = AddWolf(0);
    Record();
    // 160 passes both 50 and 150. The single event carries the final level, so listeners must not
    // expect one call per level.
    bank.AddWolfXP(wolf, 160);
    EXPECT_EQ(levels, (std::vector<int>{3}));
    EXPECT_EQ(wolf->Level(), 3);
}

TEST_F(XPandLevelBankTest, NegativeAmountChangesNothing) {
    Wolf wolf = AddWolf(300);
    Record();
    // Unlike a gain at the cap, a negative amount does not even raise the value event.
    bank.AddWolfXP(wolf, -50);
    EXPECT_EQ(wolf->xp(), 300);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(levels.empty());
}

TEST_F(XPandLevelBankTest, WolfIsToldOnlyWhileTheBankHasListeners) {
    Wolf wolf = AddWolf(0);
    int told = 0;
    auto c = wolf->OnCharacterChangeXP.Subscribe([&](bool) { ++told; });
    // With nobody subscribed to the bank, the wolf's own XP event stays silent too. The same gain
    // after Record reaches it.
    bank.AddWolfXP(wolf, 10);
    EXPECT_EQ(told, 0);
    Record();
    bank.AddWolfXP(wolf, 10);
    EXPECT_EQ(told, 1);
}

TEST_F(XPandLevelBankTest, IncreaseWolfLevelLiftsToTheNextLevelUnlessCapped) {
    Wolf wolf = AddWolf(60);
    Record();
    // 60 XP is level 2, so the wolf is lifted to level 3's threshold of 150, a gain of 90.
    bank.IncreaseWolfLevel(wolf);
    EXPECT_EQ(wolf->xp(), 150);
    EXPECT_EQ(levels, (std::vector<int>{3}));

    Wolf capped = AddWolf(2250);
    values.clear();
    levels.clear();
    // The capped wolf still goes through as a gain that changes nothing, so value listeners hear
    // false.
    bank.IncreaseWolfLevel(capped);
    EXPECT_EQ(capped->xp(), 2250);
    EXPECT_EQ(values, (std::vector<bool>{false}));
    EXPECT_TRUE(levels.empty());

    Wolf top = AddWolf(21750, 3);
    values.clear();
    // At level 30 there is no next threshold to lift to, so the call ends without an event and the
    // XP needed is 0.
    bank.IncreaseWolfLevel(top);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(bank.GetXpNeededToLevelWolf(*top), 0);
}

TEST_F(XPandLevelBankTest, GetWolfXPReadsTheOwnedWolf) {
    Wolf wolf = AddWolf(777);
    EXPECT_EQ(bank.GetWolfXP(CharEntityID(0, 0)), 777);
    // No wolf lives in habitat 5, and the answer is 0, the same as for a wolf without XP.
    EXPECT_EQ(bank.GetWolfXP(CharEntityID(5, 0)), 0);
}

}  // namespace
}  // namespace Kestrune
