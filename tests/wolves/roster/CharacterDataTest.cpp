/*
 * Checks the table of wolf kinds, by id and by position, with the figures on chosen rows and the
 * unlocked flag, and then the generator that draws a random kind near a level. Ids have gaps and
 * run past the row count, so an id and an index cannot stand in for each other. A bad id or index
 * gives kind 0 instead of an error. Kinds are shared objects handed out by reference and their
 * unlock state lives in the preference store, so the fixture resets the store before each of its
 * tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "platform/PreferenceStores.h"
#include "wolves/bodies/RandomHorseDataGenerator.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {
namespace {

class CharacterDataTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Prefs::ResetInMemory(); }
};

TEST_F(CharacterDataTest, UnknownIdsFallBackToTheGrayWolf) {
    // 5 falls in a gap between used ids, while -1 and 1000 lie outside them. Contains is the way
    // to tell a real kind 0 from the fallback.
    for (int id : {5, -1, 103, 1000}) {
        const CharacterData& kind = CharacterDataContainer::GetCharacterData(id);
        EXPECT_EQ(kind.ID(), 0) << id;
        EXPECT_EQ(kind.Name(), "Gray Wolf") << id;
        EXPECT_FALSE(CharacterDataContainer::Contains(id));
    }
    EXPECT_EQ(CharacterDataContainer::GetCharacterData(102).Name(), "Arctic Wolf");
    // Ids 3 and 102 carry the same name, so a name does not identify a kind.
    EXPECT_EQ(CharacterDataContainer::GetCharacterData(3).Name(), "Arctic Wolf");
    EXPECT_EQ(CharacterDataContainer::GetCharacterData(28).LoyaltyLevel(), 4);
}

TEST_F(CharacterDataTest, IndexLookupCoversTheListAndFallsBackOutsideIt) {
    EXPECT_EQ(CharacterDataContainer::GetNumOfCharacters(), 46);
    // The 46 rows have indices 0 to 45, so 46 is the first index past the end and falls back to
    // kind 0.
    EXPECT_EQ(CharacterDataContainer::GetCharacterDataAtIndex(45).Name(), "Garmr");
    EXPECT_EQ(CharacterDataContainer::GetCharacterDataAtIndex(45).ID(), CharacterDataContainer::GARMR_ID);
    EXPECT_EQ(CharacterDataContainer::GetCharacterDataAtIndex(46).ID(), 0);
    EXPECT_EQ(CharacterDataContainer::GetCharacterDataAtIndex(-1).ID(), 0);
    std::set<int> ids;
    // A set drops duplicates, so 46 entries are left only if no two rows share an id.
    for (int i = 0; i < 46; ++i) ids.insert(CharacterDataContainer::GetCharacterDataAtIndex(i).ID());
    EXPECT_EQ(ids.size(), 46u) << "ids are unique";
}

TEST_F(CharacterDataTest, RowsCarryTheirFlagsPricesAndIcons) {
    const CharacterData& king = CharacterDataContainer::GetCharacterData(14);
    EXPECT_EQ(king.Rarity(), Rarity::Endangered);
    EXPECT_TRUE(king.Loyalty());
    EXPECT_EQ(king.LoyaltyLevel(), 2);
    EXPECT_EQ(king.BaseGemCost(), 145);
    // The icon name ends in the kind's id. The event wolf 62 below has a differently named icon,
    // while the quest wolf 71 follows the id pattern.
    EXPECT_EQ(king.SpriteIconName(), "WolfSprite14");
    EXPECT_TRUE(king.ChestsFoundWithin().empty());

    const CharacterData& gray = CharacterDataContainer::GetCharacterData(0);
    EXPECT_FALSE(gray.Loyalty());
    EXPECT_EQ(gray.LoyaltyLevel(), 0);

    const CharacterData& emperor = CharacterDataContainer::GetCharacterData(62);
    EXPECT_TRUE(emperor.IsEventWolf());
    EXPECT_FALSE(emperor.IsQuestWolf());
    EXPECT_EQ(emperor.SpriteIconName(), "icon_rareity_5");

    EXPECT_FLOAT_EQ(CharacterDataContainer::GetCharacterData(37).AddDelayTime(), 240.0f);
    EXPECT_FLOAT_EQ(CharacterDataContainer::GetCharacterData(36).AddDelayTime(), 360.0f);
    EXPECT_TRUE(CharacterDataContainer::GetCharacterData(71).IsQuestWolf());
    EXPECT_EQ(CharacterDataContainer::GetCharacterData(71).SpriteIconName(), "WolfSprite71");
}

TEST_F(CharacterDataTest, SellPriceIsAFifthTruncated) {
    const std::pair<int, int> cases[] = {{0, 1000},  {31, 4200}, {58, 1200},
                                         {60, 1300}, {101, 300}, {62, 1400}};
    for (auto [id, price] : cases)
        EXPECT_EQ(CharacterDataContainer::GetCharacterData(id).SellPrice(), price) << id;
}

TEST_F(CharacterDataTest, HeroListLeavesOutQuestKinds) {
    // Vectors are compared element by element, so the ids must come in this order, 51 to 62, as
    // well as being the right ones.
    std::vector<int> expected;
    for (int id = 51; id <= 62; ++id) expected.push_back(id);
    EXPECT_EQ(CharacterDataContainer::GetCharacterIDsByRarity(Rarity::Hero), expected);
    EXPECT_EQ(CharacterDataContainer::GetCharacterIDsByRarity(Rarity::Common),
              (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(CharacterDataContainer::GetCharacterIDsByRarity(Rarity::Rare).size(), 7u);
}

TEST_F(CharacterDataTest, UnlockIsSavedAndEveryWriteOfTrueRaises) {
    // A reference to the shared row, not a copy, so the writes below act on the kind that other
    // lookups return.
    CharacterData& kind = CharacterDataContainer::GetCharacterData(12);
    EXPECT_FALSE(kind.Unlocked());
    int raised = 0;
    auto connection = kind.CharacterUnlocked.Subscribe([&](CharacterData& unlocked) {
        EXPECT_EQ(unlocked.ID(), 12);
        ++raised;
    });
    // The second write changes nothing, yet it raises the event again, so listeners must cope with
    // repeats.
    kind.SetUnlocked(true);
    kind.SetUnlocked(true);
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(platform::Prefs::Second().GetBool("Unlocked_12"));
    EXPECT_TRUE(kind.Unlocked());

    // Locking raises no event, and it stores false instead of removing the key.
    kind.SetUnlocked(false);
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(kind.Unlocked());
    EXPECT_TRUE(platform::Prefs::Second().HasKey("Unlocked_12"));

    // The flag is read from the store every time, so a reset of the save shows at once.
    kind.SetUnlocked(true);
    platform::Prefs::ResetInMemory();
    EXPECT_FALSE(kind.Unlocked());
}

}  // namespace
}  // namespace Kestrune

namespace Kestrune {
namespace {

// The previous index is static and each draw updates it, so the steps depend on their order unless
// they set it themselves. Scripted numbers are fractions of the range and are used up one per
// draw. The first draw reaches from two below the level to five above it.
TEST(RandomHorseDataGeneratorTest, DrawsNearTheLevelAndAvoidsARepeatAtTheEnds) {
    auto& random = engine::Random::Shared();
    // Level 0 reaches below the list: redraws from 0..3 until the previous index is avoided.
    RandomHorseDataGenerator::previousHorseIndex = 1;
    // Of the four indices 0 to 3, the fraction 0.3 lands on 1, which is refused as a repeat, and
    // 0.5 lands on 2.
    random.Script({0.0f, 0.3f, 0.5f});  // a = -2, then 1 (the previous), then 2
    EXPECT_EQ(RandomHorseDataGenerator::GenerateRandomHorseData(1, 0).ID(), 2);
    EXPECT_EQ(RandomHorseDataGenerator::previousHorseIndex, 2);

    // Past the list: one of the last six kinds.
    random.Script({1.0f, 0.0f});  // a = 50, then 40
    EXPECT_EQ(RandomHorseDataGenerator::GenerateRandomHorseData(1, 45).ID(),
              CharacterDataContainer::GetCharacterDataAtIndex(40).ID());

    // Inside the list an index is used as drawn, even when it repeats.
    RandomHorseDataGenerator::previousHorseIndex = 12;
    // 14 - 2 = 12, the same as the previous index. It is accepted, since only the redraws near the
    // ends avoid repeats.
    random.Script({0.0f});  // a = 12
    EXPECT_EQ(RandomHorseDataGenerator::GenerateRandomHorseData(1, 14).ID(),
              CharacterDataContainer::GetCharacterDataAtIndex(12).ID());

    // Level 2 draws again from 0..4.
    random.Script({0.99f, 0.0f});
    EXPECT_EQ(RandomHorseDataGenerator::GenerateRandomHorseData(1, 2).ID(), 0);
    // Clears the script, because the generator is shared and leftovers would feed later tests.
    random.Script({});
}

}  // namespace
}  // namespace Kestrune
