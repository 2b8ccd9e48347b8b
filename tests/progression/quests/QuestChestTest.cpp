/*
 * Checks how a progress chest is worked out from the chest table, the quest lists and the claims
 * of the current level. CreateQuestChest picks the table entry the player is heading for and adds
 * up the quests of the levels leading to it. A filled chest that was not opened is saved with its
 * kind and takes precedence over that sum until SetChestOpened. The last test applies the table's
 * own consistency check to the shipped data and to broken tables.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "QuestTestSupport.h"
#include "progression/quests/ProgressChestCurve.h"
#include "progression/quests/ProgressQuestAssets.h"

namespace Kestrune {
namespace {

class QuestChestTest : public ::testing::Test {
protected:
    QuestChestTest() {
        // The number of quests varies by level so that a wrong span gives a wrong sum: level 4 has
        // 4 % 4 + 2 = 2 quests, level 5 has 3 and level 6 has 4.
        for (int level = 1; level <= 32; ++level)
            lists.levelQuests.push_back(
                QuestDefList{std::vector<QuestDef>(static_cast<std::size_t>(level % 4 + 2))});
        // An entry's level is where its chest is due, so levels 4 to 6 fill the chest listed at 7.
        // The last entry is the top level, 33.
        curve.chestRewardsForLevels = {
            {1, ChestType::COMMON}, {4, ChestType::RARE}, {7, ChestType::HERO}, {33, ChestType::MIGHTY}};
    }
    // Levels count from 1 and the lists from 0; level 0 or a level past 32 is out of range here.
    int Quests(int level) const {
        return static_cast<int>(lists.levelQuests[static_cast<std::size_t>(level - 1)].quests.size());
    }

    test::QuestStateScope state;
    ::test::LogCapture log;
    ProgressQuestsList lists;
    ProgressChestCurve curve;
};

TEST_F(QuestChestTest, TheChestSpansFromThePreviousEntryToTheLevelBeforeTheNext) {
    const QuestChest chest = curve.CreateQuestChest(lists, 5, 2);
    EXPECT_EQ(chest.ChestType, ChestType::HERO);
    // 2 + 3 + 4 = 9 for levels 4 to 6. Progress counts the finished level 4 in full plus the two
    // claims of level 5: 2 + 2 = 4.
    EXPECT_EQ(chest.QuestsToUnlock, Quests(4) + Quests(5) + Quests(6));
    EXPECT_EQ(chest.Progress, Quests(4) + 2);
    EXPECT_FALSE(chest.CanOpen());
}

TEST_F(QuestChestTest, AWaitingChestIsOpenableWhateverTheLevelsClaims) {
    ProgressChestCurve::SetChestAvailable(ChestType::HERO);
    const QuestChest chest = curve.CreateQuestChest(lists, 5, 0);
    EXPECT_EQ(chest.ChestType, ChestType::HERO);
    EXPECT_TRUE(chest.CanOpen());
    ProgressChestCurve::SetChestOpened();
    EXPECT_FALSE(curve.CreateQuestChest(lists, 5, 0).CanOpen());
}

// A restart rebuilds the chest from the save: it opens as the kind it filled as, however far the
// player went on meanwhile.
TEST_F(QuestChestTest, AFilledChestWaitsAsItsOwnKindAtEveryLaterLevel) {
    // Levels 4 and 5 give 2 + 3 and level 6 gives 3 of its 4, so the chest stands at 8 of 9 and
    // the next claim fills it.
    QuestChest filling = curve.CreateQuestChest(lists, 6, Quests(6) - 1);
    ASSERT_EQ(filling.ChestType, ChestType::HERO);
    ASSERT_TRUE(filling.IncreaseProgress());
    ProgressChestCurve::SetChestAvailable(filling.ChestType);
    // Level 6 is still in the chest's span, 7 and 12 belong to the MIGHTY chest's span, and 33 is
    // the top. The saved kind must win at all of them.
    for (const int level : {6, 7, 12, 33}) {
        const QuestChest waiting = curve.CreateQuestChest(lists, level, 0);
        EXPECT_EQ(waiting.ChestType, ChestType::HERO) << level;
        EXPECT_TRUE(waiting.CanOpen()) << level;
    }
}

TEST_F(QuestChestTest, AWaitingChestSavedWithoutItsKindOrWithABadOneTakesTheKindOfItsLevel) {
    platform::Prefs::Second().SetBool(ProgressChestCurve::PREVIOUS_CHEST_AVAILABLE, true);
    // Without a saved kind the fallback is the entry already reached, RARE at level 4, and not
    // HERO, which level 5 is still filling. A missing kind is silent, while the unreadable 999
    // below is logged.
    EXPECT_EQ(curve.CreateQuestChest(lists, 5, 0).ChestType, ChestType::RARE);
    EXPECT_TRUE(log.Lines().empty());
    platform::Prefs::Second().SetInt(ProgressChestCurve::PREVIOUS_CHEST_TYPE, 999);
    EXPECT_EQ(curve.CreateQuestChest(lists, 5, 0).ChestType, ChestType::RARE);
    EXPECT_TRUE(log.HasSubstring("Saved PreviousProgressChestType 999 is not a chest kind"));
}

TEST_F(QuestChestTest, AtTheTopLevelTheSpanIsEmptyAndTheChestCannotBeEarned) {
    curve.chestRewardsForLevels[32] = ChestType::RARE;
    QuestChest chest = curve.CreateQuestChest(lists, 33, 0);
    EXPECT_EQ(chest.QuestsToUnlock, 0);
    // With 0 of 0 a plain comparison would call the chest full, so an empty span has to be refused
    // explicitly.
    EXPECT_FALSE(chest.IncreaseProgress());
}

TEST_F(QuestChestTest, AFullUnopenedChestKeepsSayingSoAndAnOpenedOneNever) {
    QuestChest chest(ChestType::DAILY_NORMAL, 2, 1);
    EXPECT_TRUE(chest.IncreaseProgress());
    // Already at 2 of 2: the answer stays true and the count does not pass the limit. Opening the
    // chest ends that.
    EXPECT_TRUE(chest.IncreaseProgress());
    EXPECT_EQ(chest.Progress, 2);
    chest.OpenChest();
    EXPECT_FALSE(chest.IncreaseProgress());
}

TEST_F(QuestChestTest, TheShippedDataCoversEveryLevelAndATableWithoutTheTopLevelIsRefused) {
    ProgressQuestAssets::Reset();
    ASSERT_TRUE(ProgressQuestAssets::Load(KESTRUNE_ASSETS_DIR));
    EXPECT_EQ(ProgressQuestAssets::QuestLists().levelQuests.size(), 33u);
    EXPECT_EQ(ProgressQuestAssets::ChestCurve().Check(ProgressQuestAssets::QuestLists()), "");
    curve.chestRewardsForLevels.erase(33);
    EXPECT_EQ(curve.Check(lists), "the chest table has no entry for level 33");
    // The entry for level 33 is put back below, so the shortened list is the one thing left for
    // Check to report.
    lists.levelQuests.resize(10);
    curve.chestRewardsForLevels[33] = ChestType::HERO;
    EXPECT_EQ(curve.Check(lists), "quests are authored for 10 levels, not 32 or more");
}

}  // namespace
}  // namespace Kestrune
