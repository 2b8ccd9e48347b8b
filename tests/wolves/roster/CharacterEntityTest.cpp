/*
 * Tests a wolf on its own, without the bank or the manager: the id it is keyed by, the level that
 * follows from XP, the limits set by evolution, and what a level-up pays out. LevelUpCharacter
 * takes the level to reward as an argument, apart from the level that the wolf's XP gives. Growth
 * and rewards come first, with their own events, and OnLevelUp is raised last. Random numbers and
 * body parts come from global sources, which the fixture sets and clears around each of its tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "abilities/AbilityResource.h"
#include "abilities/LevelUpRewardsGenerator.h"
#include "engine/Random.h"
#include "platform/PreferenceStores.h"
#include "wolves/roster/CharEntityID.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {
namespace {

TEST(CharEntityIDTest, HashAndEqualityFollowHabitatAndIndex) {
    CharEntityID id(2, 1);
    // The hash is 8993 + 23 x habitat + index: 8993 + 46 + 1 = 9040.
    EXPECT_EQ(id.HashValue(), 9040);
    // std::hash must give the same number, as unordered containers go through it and not through
    // HashValue.
    EXPECT_EQ(std::hash<CharEntityID>{}(id), 9040u);
    EXPECT_EQ(id, CharEntityID(2, 1));
    EXPECT_NE(id, CharEntityID(2, 2));
    EXPECT_NE(id, CharEntityID(1, 1));
    // Negative parts go through the same sum, giving 8969.
    EXPECT_EQ(CharEntityID(-1, -1).HashValue(), 8993 - 23 - 1);

    // Equal ids collapse into one entry, which needs both the hash and the equality to agree on
    // habitat and index.
    std::unordered_set<CharEntityID> ids{CharEntityID(2, 1), CharEntityID(2, 1), CharEntityID(0, 0)};
    EXPECT_EQ(ids.size(), 2u);
}

class CharacterEntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Prefs::ResetInMemory();
        engine::Random::Shared().Seed(11);
        LevelUpRewardsGenerator::SetBodyPartsSource(nullptr);
    }
    // Cleared here so that a test which scripts the generator or sets a body-part source need not
    // undo it, and tests outside this fixture do not inherit it.
    void TearDown() override {
        engine::Random::Shared().Script({});
        LevelUpRewardsGenerator::SetBodyPartsSource(nullptr);
    }

    // By default only the first of the four ability slots is learned. A test of a later level
    // passes the slots as they would stand just before it.
    static CharacterEntity MakeWolf(int xp, int evolution = 0, std::vector<int> levels = {1, 0, 0, 0}) {
        return CharacterEntity(
            std::make_shared<CharEntityID>(0, 0), CharacterDataContainer::GetCharacterData(0),
            Personality::Beta, evolution, "Ash", xp, 0, Attributes(10, 10, 10, 10),
            AbilitySet(AbilityResource::GetAbilitiesForWolf(0, Personality::Beta), levels, 1));
    }

    // Every event of a wolf as one line each, in the order raised.
    struct Recorder {
        // Lines are kept in one list, not one per event, so a comparison also checks the order
        // between different events.
        std::vector<std::string> lines;
        std::vector<engine::Connection> connections;
        explicit Recorder(CharacterEntity& wolf) {
            connections.push_back(
                wolf.OnLevelUp.Subscribe([this](CharacterEntity&, bool reward, bool transform) {
                    // The two flags print as digits side by side: "LevelUp 10" means a reward
                    // without a transform.
                    lines.push_back("LevelUp " + std::to_string(reward) + std::to_string(transform));
                }));
            connections.push_back(
                wolf.OnCharacterChangeToAdult.Subscribe([this] { lines.push_back("Adult"); }));
            connections.push_back(wolf.OnMaxLevelReached.Subscribe([this] { lines.push_back("Max"); }));
            connections.push_back(wolf.OnAbilityGained.Subscribe(
                [this](Abilities a) { lines.push_back("Gained " + std::string(AbilityName(a))); }));
            connections.push_back(
                wolf.OnCharacterCosmeticChange.Subscribe([this] { lines.push_back("Cosmetic"); }));
            connections.push_back(wolf.AbilityUpgraded.Subscribe([this](int slot, int level) {
                lines.push_back("Upgraded " + std::to_string(slot) + " " + std::to_string(level));
            }));
        }
    };
};

TEST_F(CharacterEntityTest, LevelFollowsTheExperienceCurve) {
    // The pairs sit on either side of a threshold: 749 is level 5 and 750 is level 6. XP past the
    // last entry stays at level 30.
    const std::pair<int, int> cases[] = {{0, 1},   {49, 1},    {50, 2},     {149, 2},    {150, 3},   {749, 5},
                                         {750, 6}, {2250, 10}, {21749, 29}, {21750, 30}, {99999, 30}};
    for (auto [xp, level] : cases) EXPECT_EQ(MakeWolf(xp).Level(), level) << xp;

    // Adulthood begins with level 6, so it turns on at exactly 750 XP.
    EXPECT_FALSE(MakeWolf(749).IsAdult());
    EXPECT_TRUE(MakeWolf(750).IsAdult());
}

TEST_F(CharacterEntityTest, LevelCapDependsOnEvolution) {
    EXPECT_EQ(MakeWolf(0, 0).GetCharacterMaxLevel(), 10);
    EXPECT_EQ(MakeWolf(0, 1).GetCharacterMaxLevel(), 15);
    EXPECT_EQ(MakeWolf(0, 2).GetCharacterMaxLevel(), 20);
    EXPECT_EQ(MakeWolf(0, 3).GetCharacterMaxLevel(), 30);
    // 2250 XP is level 10 for both wolves. That is the top for evolution 0, but evolution 1 goes
    // on to 15.
    EXPECT_TRUE(MakeWolf(2250, 0).IsMaxLevel());
    EXPECT_FALSE(MakeWolf(2250, 1).IsMaxLevel());
}

TEST_F(CharacterEntityTest, EvolutionOutsideTheStagesIsRefused) {
    CharacterEntity wolf = MakeWolf(0, 2);
    // The setter ignores a stage outside 0 to 3 and keeps the old one. The constructor has no old
    // one to keep, so a bad stage there becomes 0.
    wolf.SetEvolution(4);
    EXPECT_EQ(wolf.evolution(), 2);
    wolf.SetEvolution(-1);
    EXPECT_EQ(wolf.evolution(), 2);
    EXPECT_EQ(MakeWolf(0, 7).evolution(), 0);
}

TEST_F(CharacterEntityTest, GeneratedWolfIsLevelThirtyWithoutKeyOrName) {
    // This constructor takes no id, so the habitat reads -1 and ID is null; callers must check
    // before using it. The wolf is level 30 at evolution 0, past that stage's usual cap of 10.
    CharacterEntity wolf(CharacterDataContainer::GetCharacterData(52), Personality::Alpha,
                         Attributes(1, 2, 3, 4), AbilitySet({Abilities::FireRay}, std::nullopt, 30));
    EXPECT_EQ(wolf.ID(), nullptr);
    EXPECT_EQ(wolf.habitatID(), -1);
    EXPECT_TRUE(wolf.name().empty());
    EXPECT_EQ(wolf.xp(), 21750);
    EXPECT_EQ(wolf.Level(), 30);
    EXPECT_EQ(wolf.evolution(), 0);
}

TEST_F(CharacterEntityTest, EmptyNameBecomesAFixedName) {
    CharacterEntity wolf(std::make_shared<CharEntityID>(0, 0), CharacterDataContainer::GetCharacterData(0),
                         Personality::Beta, 0, "", 0, 0, Attributes(1, 1, 1, 1),
                         AbilitySet({}, std::nullopt, 1));
    // Checks only that some name is there, so the fallback name can change without touching this
    // test.
    EXPECT_FALSE(wolf.name().empty());
}

TEST_F(CharacterEntityTest, GrowthStepsDrawEachRangeInclusive) {
    // 0.0 takes the low end of each range and 1.0 the high end. One step at the low end is 10, 5,
    // 3, 6; three at the high end are 3 x 20, 3 x 10, 3 x 7 and 3 x 12.
    engine::Random::Shared().Script({0.0f});
    Attributes low(1);
    EXPECT_EQ(low, Attributes(10, 5, 3, 6));
    engine::Random::Shared().Script({1.0f});
    Attributes high(3);
    EXPECT_EQ(high, Attributes(60, 30, 21, 36));
    engine::Random::Shared().Script({});

    // No growth steps leave the attributes at zero, even with the generator unscripted.
    Attributes fromZero(0);
    EXPECT_EQ(fromZero, Attributes(0, 0, 0, 0));
}

TEST_F(CharacterEntityTest, LevelWithoutRewardRaisesOnlyLevelUp) {
    // The curve is indexed from 0, so entry 6 is the XP at which level 7 begins.
    CharacterEntity wolf = MakeWolf(DifficultyCurves::WolfXPandLevelCurve[6]);
    Recorder recorder(wolf);
    Attributes before = wolf.Attributes();
    wolf.LevelUpCharacter(7);  // no body parts, so level 7 has no reward
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"LevelUp 00"}));
    // Attributes grow even at a level without a reward. The low end of each growth range is above
    // zero, so health must rise whatever is drawn.
    EXPECT_GT(wolf.Attributes().Health, before.Health);
}

TEST_F(CharacterEntityTest, RewardsRaiseTheirEvents) {
    struct Case {
        int level;
        int xp;
        int evolution;
        std::vector<int> levelsBefore;
        std::vector<std::string> events;
        std::vector<int> levelsAfter;
    };
    // At level 3 slot 1 goes from 0 to 1, which is both an upgrade and a new ability, so two
    // events come before LevelUp. At level 10 slot 0 goes from 1 to 2 and the wolf is at its cap,
    // so Max follows the upgrade. Level 11 lies past that cap: it has no reward, but Max is still
    // raised.
    const Case cases[] = {
        {3, 150, 0, {1, 0, 0, 0}, {"Upgraded 1 1", "Gained ThunderRay", "LevelUp 11"}, {1, 1, 0, 0}},
        // Slot 1 from 1 to 2: an upgrade, not a new ability.
        {12, 3300, 1, {2, 1, 1, 1}, {"Upgraded 1 2", "LevelUp 10"}, {2, 2, 1, 1}},
        {6, 750, 0, {1, 1, 1, 0}, {"Adult", "LevelUp 11"}, {1, 1, 1, 0}},
        // At the cap of evolution 0.
        {10, 2250, 0, {1, 1, 1, 1}, {"Upgraded 0 2", "Max", "LevelUp 10"}, {2, 1, 1, 1}},
        {11, 2750, 0, {2, 1, 1, 1}, {"Max", "LevelUp 00"}, {2, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        CharacterEntity wolf = MakeWolf(c.xp, c.evolution, c.levelsBefore);
        Recorder recorder(wolf);
        wolf.LevelUpCharacter(c.level);
        EXPECT_EQ(recorder.lines, c.events) << "level " << c.level;
        // The whole list of slots is compared, so a reward that also touched another slot would
        // fail here.
        EXPECT_EQ(wolf.GetAbilityLevels(), c.levelsAfter) << "level " << c.level;
    }
}

TEST_F(CharacterEntityTest, BodyPartsGiveCosmeticRewards) {
    // The source ignores its argument and offers the same parts for whatever it is asked.
    LevelUpRewardsGenerator::SetBodyPartsSource([](int) { return std::vector<int>{4, 9}; });
    CharacterEntity wolf = MakeWolf(150);
    Recorder recorder(wolf);
    // 150 XP is only level 3, but the reward follows the argument: a cosmetic one for level 4, not
    // level 3's new ability. It counts as a reward without a transform.
    wolf.LevelUpCharacter(4);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"Cosmetic", "LevelUp 10"}));
    // Emptied so that the second call is compared by itself.
    recorder.lines.clear();
    wolf.LevelUpCharacter(7);  // a cosmetic level without a part
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"LevelUp 00"}));
}

TEST_F(CharacterEntityTest, ListenersThatDropTheirConnectionsHearNothingMore) {
    CharacterEntity wolf = MakeWolf(750);
    int calls = 0;
    engine::Connection levelUp = wolf.OnLevelUp.Subscribe([&](CharacterEntity&, bool, bool) { ++calls; });
    engine::Connection xp = wolf.OnCharacterChangeXP.Subscribe([&](bool) { ++calls; });
    // Both connections are cut before the wolf acts, so neither the level-up nor the XP notice may
    // reach the lambdas, which hold a reference to the local counter.
    levelUp.Disconnect();
    xp.Disconnect();
    wolf.LevelUpCharacter(6);
    wolf.ProcessCharacterXpChanged(true);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Kestrune
