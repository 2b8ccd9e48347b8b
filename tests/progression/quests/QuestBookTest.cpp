/*
 * Runs the progress quest book on two small authored levels with a fake hub and checks what it
 * keeps in the saved arrays. The book builds its quests from the list of the hub's level, then
 * overlays saved quantities, progress and claims. Progress goes through CheckQuantityMet and
 * claims through ClaimQuest, both of which save and raise events. An announced level-up makes the
 * book drop the old state and build the next level. The saved arrays have five slots whatever the
 * number of quests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LogCapture.h"
#include "QuestTestSupport.h"
#include "platform/ArrayPrefs.h"
#include "progression/quests/HuntQuest.h"
#include "progression/quests/ProgressQuestModel.h"

namespace Kestrune {
namespace {

QuestDef Hunt(PreyType prey, const char* name = "Quest_HuntRabbits") {
    QuestDef def;
    def.name = name;
    def.questType = QuestType::HUNT;
    def.animalToHunt = prey;
    return def;
}

class QuestBookTest : public ::testing::Test {
protected:
    QuestBookTest() {
        // Entry 0 is level 1 with three quests and entry 1 is level 2 with two, so both are
        // shorter than the five saved slots. There is no entry for level 3.
        lists.levelQuests.push_back(
            {{Hunt(PreyType::Rabbit), Hunt(PreyType::Sheep), Hunt(PreyType::Rabbit)}});
        lists.levelQuests.push_back({{Hunt(PreyType::Gazelle), Hunt(PreyType::Giraffe)}});
    }
    static std::vector<int> Ints(const char* key) { return platform::ArrayPrefs::GetIntArray(key); }
    static std::vector<bool> Bools(const char* key) { return platform::ArrayPrefs::GetBoolArray(key); }

    // Members are built in this order, so the scope for the saved state exists before the hub,
    // which takes its level when built, and goes away after it.
    test::QuestStateScope state;
    ::test::LogCapture log;
    test::FakeQuestHub hub;
    ProgressQuestsList lists;
};

TEST_F(QuestBookTest, AFreshLevelOneBookSavesItsQuantitiesWithEmptySlotsAndNoFlags) {
    ProgressQuestModel book(hub, lists);
    ASSERT_EQ(book.GetNumCurrentQuests(), 3);
    // Level 1 is worth one feed, 50 meat: one hunt of anything.
    EXPECT_EQ(Ints("ProgQuestReqQuantity"), (std::vector<int>{1, 1, 1, -1, -1}));
    EXPECT_EQ(Ints("ProgQuestProgress"), (std::vector<int>{0, 0, 0, -1, -1}));
    // The flag arrays are not written until a flag is set, so a fresh book leaves no key behind.
    EXPECT_FALSE(platform::Prefs::Plain().HasKey("ProgQuestClaimable"));
    EXPECT_FALSE(platform::Prefs::Plain().HasKey("ProgQuestClaimed"));
    // Three quests at 10 experience each make up the level: 30 in all.
    EXPECT_EQ(hub.playerXp.TotalXpForLevel, 3 * 10);
}

TEST_F(QuestBookTest, QuantityChecksStoreTheClaimableFlagFirstAndNeverLowerTheProgress) {
    lists.levelQuests[0].quests[0].animalToHunt = PreyType::Rabbit;
    ProgressQuestModel book(hub, lists);
    Quest& quest = *book.GetCurrentQuests()[0];
    // Level 1 asks for a single hunt, which would leave no room for partial progress; 3 makes it
    // possible.
    quest.SetRequiredQuantity(3);
    std::vector<std::pair<int, bool>> seen;  // progress, claimable as each progress event saw them
    auto connection = book.OnQuestProgress.Subscribe([&](QuestModel& b, const IntIdEventArgs& args) {
        seen.emplace_back(b.QuestAt(args.ID)->Progress(), b.IsQuestClaimable(args.ID));
    });

    book.CheckQuantityMet(quest, 2);
    book.CheckQuantityMet(quest, 1);  // lower: ignored
    book.CheckQuantityMet(quest, 7);  // above: stored as the required quantity, claimable first
    book.CheckQuantityMet(quest, 3);  // already finished and claimable: nothing
    // Four calls give two events. 2 is stored as it is, 1 is lower and ignored, 7 is cut to 3, and
    // the last 3 changes nothing. The flag in the second pair is already true, so a listener can
    // rely on it during the event.
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{2, false}, {3, true}}));
    EXPECT_EQ(Ints("ProgQuestProgress")[0], 3);
    EXPECT_EQ(Bools("ProgQuestClaimable"), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(QuestBookTest, AClaimIsStoredOnceAndCountsOnlyTheListsSlots) {
    ProgressQuestModel book(hub, lists);
    int claims = 0;
    auto connection = book.OnQuestClaimed.Subscribe([&](QuestModel&, const IntIdEventArgs&) { ++claims; });
    EXPECT_TRUE(book.ClaimQuest(1));
    EXPECT_FALSE(book.ClaimQuest(1));
    // Slot 4 exists in the saved arrays but holds no quest, as level 1 ends at slot 2.
    EXPECT_FALSE(book.ClaimQuest(4));  // past the list
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(book.GetNumClaimedQuests(), 1);
    EXPECT_EQ(book.GetCurrentUnclaimedQuests().size(), 2u);
}

TEST_F(QuestBookTest, ARestartReloadsQuantitiesAndProgressAndMarksFinishedQuestsClaimable) {
    {
        ProgressQuestModel book(hub, lists);
        book.GetCurrentQuests()[2]->SetRequiredQuantity(4);
        // Set on the quest directly, so no claimable flag is stored on the way. After the restart
        // the book has to derive it from 4 of 4.
        book.GetCurrentQuests()[2]->SetProgress(4);
        book.SaveCurrentQuestsToPrefs();
        book.ClaimQuest(0);
    }
    ProgressQuestModel again(hub, lists);
    EXPECT_EQ(again.GetCurrentQuests()[2]->RequiredQuantity(), 4);
    EXPECT_TRUE(again.IsQuestClaimable(2));
    EXPECT_TRUE(again.IsQuestClaimed(0));
    // One claimed quest is worth 10. The same hub serves both books, so this also shows that the
    // claim is not added twice.
    EXPECT_EQ(hub.playerXp.CurrentXpForLevel, 10);
}

TEST_F(QuestBookTest, ALevelUpClearsTheOldQuestsAndBuildsTheNextLevelsAfresh) {
    ProgressQuestModel book(hub, lists);
    book.ClaimQuest(0);
    int rebuilt = 0;
    auto connection = book.OnNewQuests.Subscribe([&](QuestModel&) { ++rebuilt; });
    // Storing the level changes nothing in the book yet; the announcement after it triggers the
    // rebuild, which reads the level stored here.
    hub.playerXp.SetPlayerLevel(2);
    hub.playerXp.AnnouncePlayerLevel(2);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(hub.levelRewards, std::vector<int>{2});
    ASSERT_EQ(book.GetNumCurrentQuests(), 2);
    EXPECT_EQ(static_cast<HuntQuest&>(*book.GetCurrentQuests()[0]).AnimalToHunt, PreyType::Gazelle);
    EXPECT_EQ(Ints("ProgQuestReqQuantity"), (std::vector<int>{1, 1, -1, -1, -1}));  // 4 feeds: 200 meat
    // All five slots are cleared, so the claim on slot 0 of level 1 cannot count for the new quest
    // in the same slot.
    EXPECT_EQ(Bools("ProgQuestClaimed"), (std::vector<bool>(5, false)));
    EXPECT_EQ(hub.playerXp.CurrentXpForLevel, 0);
    // Two quests at 20 each: 40 for level 2.
    EXPECT_EQ(hub.playerXp.TotalXpForLevel, 2 * 20);
}

TEST_F(QuestBookTest, ALevelWithoutAuthoredQuestsIsAnEmptyBook) {
    platform::Prefs::Second().SetInt("PlayerLevel", 3);
    // The fixture's hub was built before the level was saved, so a new one is needed to pick up
    // level 3.
    test::FakeQuestHub high;
    ProgressQuestModel book(high, lists);
    EXPECT_EQ(book.GetNumCurrentQuests(), 0);
}

TEST_F(QuestBookTest, SavedArraysOfAnotherLengthAreReadAsFiveSlots) {
    // One array is too short and the other too long. Slot 0 is read from both, the missing slots
    // leave their quests in place, and the book saves five slots again.
    platform::ArrayPrefs::SetIntArray("ProgQuestReqQuantity", std::vector<int>{2});
    platform::ArrayPrefs::SetIntArray("ProgQuestProgress", std::vector<int>{1, 0, 0, 0, 0, 0, 0});
    ProgressQuestModel book(hub, lists);
    ASSERT_EQ(book.GetNumCurrentQuests(), 3);
    EXPECT_EQ(book.GetCurrentQuests()[0]->RequiredQuantity(), 2);
    EXPECT_EQ(book.GetCurrentQuests()[0]->Progress(), 1);
    EXPECT_EQ(Ints("ProgQuestReqQuantity").size(), 5u);
}

}  // namespace
}  // namespace Kestrune
