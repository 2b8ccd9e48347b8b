/*
 * Builds the daily quest book against a hand-set clock and inspects the quests it deals, saves and
 * reloads. A restart is played by letting one book go out of scope and building another on the
 * same saved keys, with the clock moved in between. What the new book does depends on the saved
 * end of the day, on a waiting chest and on whether the saved kinds are readable. Clock, level and
 * wolves must be in place before a book is built, since its constructor already loads or deals.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "LogCapture.h"
#include "QuestTestSupport.h"
#include "core/time/TimeProvider.h"
#include "engine/Service.h"
#include "platform/ArrayPrefs.h"
#include "progression/quests/BattleDailyQuest.h"
#include "progression/quests/CharLevelQuest.h"
#include "progression/quests/DailyChestBank.h"
#include "progression/quests/DailyQuestDefCreator.h"
#include "progression/quests/DailyQuestModel.h"
#include "progression/quests/HuntQuest.h"

namespace Kestrune {
namespace {

class DailyQuestBookTest : public ::testing::Test {
protected:
    DailyQuestBookTest() {
        clock = std::make_shared<test::ManualClock>(*platform::DateTime::FromCivil(2026, 5, 4, 9, 30, 0));
        // The provider and the fixture share one clock object, so changing `now` through the
        // fixture's pointer is seen by the books at once.
        engine::Service<Kestrune::TimeProvider>::Register(clock);
    }
    // The provider is registered globally; without the reset, tests that run later would still
    // read the hand-set time.
    ~DailyQuestBookTest() override { TimeProvider::ResetToDefault(); }
    // The level goes into the saved data, so it must be written before the FakeQuestHub that is to
    // have it is built.
    static void SetLevel(int level) { platform::Prefs::Second().SetInt("PlayerLevel", level); }
    static std::vector<int> Types() { return platform::ArrayPrefs::GetIntArray("DailyQuestTypes"); }

    test::QuestStateScope state;
    ::test::LogCapture log;
    std::shared_ptr<test::ManualClock> clock;
};

TEST_F(DailyQuestBookTest, AtLevelTenEightCandidatesAreListedAndFiveDealtAtEighteenFeedsEach) {
    for (int i = 0; i < 3; ++i) test::QuestStateScope::AddWolf(i, 2);
    const auto defs = DailyQuestDefCreator::CreateDailyQuestDefs(10);
    ASSERT_EQ(defs.size(), 8u);
    EXPECT_EQ(defs[0].AnimalToHunt, PreyType::Rabbit);
    EXPECT_EQ(defs[1].AnimalToBattle, AnimalType::Bull);
    EXPECT_EQ(defs[2].AnimalToBattle, AnimalType::GrisslyBear);
    EXPECT_EQ(defs[3].AnimalToHunt, PreyType::Sheep);
    EXPECT_EQ(defs[4].AnimalToBattle, AnimalType::DoomshroudWolf);
    EXPECT_EQ(defs[7].Type, QuestType::WOLF_LEVEL);

    SetLevel(10);
    test::FakeQuestHub hub;
    DailyQuestModel book(hub);
    ASSERT_EQ(book.GetNumCurrentQuests(), 5);
    for (const auto& quest : book.GetCurrentQuests()) {
        // Five of the eight candidates are dealt, so the rabbit hunt may be missing. The loop
        // checks the kinds it meets and demands none of them.
        if (const auto* hunt = dynamic_cast<const HuntQuest*>(quest.get());
            hunt && hunt->AnimalToHunt == PreyType::Rabbit)
            EXPECT_EQ(hunt->RequiredQuantity(), 12);
        if (dynamic_cast<const BattleDailyQuest*>(quest.get())) {
            EXPECT_GE(quest->RequiredQuantity(), 3);
            EXPECT_LE(quest->RequiredQuantity(), 5);
        }
    }
    // Empty slots are saved as -1 and are not counted; here all five slots are in use.
    EXPECT_EQ(DailyQuestModel::GetNumQuestsInArray(Types()), 5);
}

TEST_F(DailyQuestBookTest, TheFirstBuildDealsAndEndsTheDayOneDayLater) {
    test::QuestStateScope::AddWolf(0, 2);
    test::FakeQuestHub hub;
    DailyQuestModel book(hub);
    // Only Home is reached at level 1: one rabbit hunt and one wolf-level quest, 27 feeds each.
    ASSERT_EQ(book.GetNumCurrentQuests(), 2);
    // One day after the fixture's 4 May 2026, 09:30. The text puts the month first, which shows in
    // the later value 05/06/2026 for 6 May.
    EXPECT_EQ(platform::Prefs::Second().GetString("ExpiryForDailyQuestExpiry"), "05/05/2026 09:30:00");
    const std::vector<int> types = Types();
    // Five slots hold two quests and three times -1. A set drops the repeats and the order, so the
    // check holds whichever quest was dealt first.
    EXPECT_EQ(std::set<int>(types.begin(), types.end()), (std::set<int>{-1, 2, 3}));
    ASSERT_TRUE(book.CurrentQuestChest);
    // The chest asks for one claim per dealt quest.
    EXPECT_EQ(book.CurrentQuestChest->QuestsToUnlock, 2);
}

TEST_F(DailyQuestBookTest, ARestartWithinTheDayReloadsTheSameQuestsAndAfterItDealsAgain) {
    test::QuestStateScope::AddWolf(0, 2);
    std::vector<int> firstTypes;
    {
        test::FakeQuestHub hub;
        DailyQuestModel book(hub);
        // A progress of 1 marks this deal: it comes back after a reload and is 0 after a new deal.
        book.CheckQuantityMet(*book.GetCurrentQuests()[0], 1);
        firstTypes = Types();
    }
    // 21:30 on the same day, still before the saved end.
    clock->now = clock->now.AddHours(12);
    {
        test::FakeQuestHub hub;
        DailyQuestModel book(hub);
        EXPECT_EQ(Types(), firstTypes);
        EXPECT_EQ(book.GetCurrentQuests()[0]->Progress(), 1);
        EXPECT_EQ(platform::Prefs::Second().GetString("ExpiryForDailyQuestExpiry"), "05/05/2026 09:30:00");
    }
    // 12 + 13 = 25 hours after the first deal, so it is 10:30 on 5 May, an hour past the end. The
    // new day runs from this moment and not from the old end, which gives 6 May, 10:30.
    clock->now = clock->now.AddHours(13);
    test::FakeQuestHub hub;
    DailyQuestModel book(hub);
    EXPECT_EQ(book.GetCurrentQuests()[0]->Progress(), 0);
    EXPECT_EQ(platform::Prefs::Second().GetString("ExpiryForDailyQuestExpiry"), "05/06/2026 10:30:00");
}

TEST_F(DailyQuestBookTest, AWaitingChestStaysThroughTheEndOfTheDayWithNoQuests) {
    test::QuestStateScope::AddWolf(0, 2);
    {
        test::FakeQuestHub hub;
        DailyQuestModel book(hub);
        // This is saved state and not a member of the book, so the next book finds the chest
        // waiting.
        DailyChestBank::SetChestAvailable();
    }
    // Well past the end of the day. A new deal would replace the chest, so the book stays without
    // quests until the chest has been opened.
    clock->now = clock->now.AddDays(2);
    test::FakeQuestHub hub;
    DailyQuestModel book(hub);
    EXPECT_EQ(book.GetNumCurrentQuests(), 0);
    ASSERT_TRUE(book.CurrentQuestChest);
    EXPECT_TRUE(book.CurrentQuestChest->CanOpen());
}

TEST_F(DailyQuestBookTest, ASavedKindOutsideTheEnumDealsTheDayAgain) {
    test::QuestStateScope::AddWolf(0, 2);
    {
        test::FakeQuestHub hub;
        DailyQuestModel book(hub);
    }
    // The first slot is still valid; the single bad kind in the second is enough to have the whole
    // day dealt again.
    platform::ArrayPrefs::SetIntArray("DailyQuestTypes", std::vector<int>{2, 9, -1, -1, -1});
    // The set of wolves in use is static and so not tied to the first book's scope, while a new
    // process would start with it empty.
    CharLevelQuestAssessor::currentCharactersUsedForQuests().Clear();  // a new run
    test::FakeQuestHub hub;
    DailyQuestModel book(hub);
    EXPECT_EQ(book.GetNumCurrentQuests(), 2);
    EXPECT_NE(Types()[1], 9);
    EXPECT_TRUE(log.HasSubstring("was saved as kind 9"));
}

TEST_F(DailyQuestBookTest, ADailyWolfLevelQuestKeepsItsWolfOutOfTheNextDealsCount) {
    test::QuestStateScope::AddWolf(0, 2);
    test::FakeQuestHub hub;
    DailyQuestModel book(hub);
    // The quest holds the only wolf there is, so none is left for another quest of this kind.
    EXPECT_EQ(CharLevelQuestAssessor::GetNumPossibleCharLevelQuests(), 0);
    book.CreateNewDailyQuests();  // the old quest lets its wolf go before the new deal
    int wolfQuests = 0;
    for (const auto& quest : book.GetCurrentQuests())
        if (quest->Type == QuestType::WOLF_LEVEL) ++wolfQuests;
    // Were the wolf released after the new deal had counted its candidates, this would be 0.
    EXPECT_EQ(wolfQuests, 1);
}

}  // namespace
}  // namespace Kestrune
