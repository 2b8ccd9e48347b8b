/*
 * Plays the quest system in the main scene, from reports of kills, evolutions and battles through
 * progress and claims to experience, chests and the quest log. Start puts the test's own quests
 * and chest table in place and then finds the progress and daily controllers, each of which owns a
 * book. The tests call the controllers or QuestReports and read the books, the saved keys and the
 * interface. Wolves and saved keys a test depends on must exist before Start, because the books
 * choose their quests and wolves then. Delays run on frames, but the end of the day follows the
 * device clock, which RunWithClock moves along with them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/OversightModel.h"
#include "battle/BattleData.h"
#include "core/time/TimeProvider.h"
#include "engine/i18n/TermBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/MainSceneFixture.h"
#include "habitats/CharacterEvolver.h"
#include "habitats/HabitatController.h"
#include "platform/ArrayPrefs.h"
#include "progression/chests/ChestContentPopup.h"
#include "progression/chests/ChestContentSpawner.h"
#include "progression/chests/ChestController.h"
#include "progression/quests/BattleDailyQuest.h"
#include "progression/quests/BattleProgressQuest.h"
#include "progression/quests/BattleProgressQuestFactory.h"
#include "progression/quests/BattleQuestDataGenerator.h"
#include "progression/quests/CharLevelQuest.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/quests/DailyQuestModel.h"
#include "progression/quests/HuntQuest.h"
#include "progression/quests/NewQuestsIcon.h"
#include "progression/quests/ProgressQuestAssets.h"
#include "progression/quests/ProgressQuestController.h"
#include "progression/quests/ProgressQuestModel.h"
#include "progression/quests/QuestChestSlider.h"
#include "progression/quests/QuestNotifier.h"
#include "progression/quests/QuestPanel.h"
#include "progression/quests/QuestReports.h"
#include "progression/quests/QuestWolfSet.h"
#include "progression/quests/QuestsUI.h"
#include "progression/rewards/FadingReward.h"
#include "ui/framework/TabUI.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/CountdownTimerUI.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/levels/PlayerLevelUpPanel.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {
namespace {

// The fields a kind of quest needs beyond its type, such as a stage or enemies, are filled in by
// the test afterwards. The name turns up as the quest's description in the log.
QuestDef Def(QuestType type, PreyType prey = PreyType::Rabbit) {
    QuestDef def;
    def.name = "Quest_Test";
    def.questType = type;
    def.animalToHunt = prey;
    return def;
}

// The main scene on authored quests of the test's own: level 1 holds `levelOne`, level 2 two hunts.
class QuestControllerTest : public ::test::MainSceneFixture {
protected:
    // The roster is a singleton. It is emptied before the test adds its wolves, so that their
    // places count from 0, and again afterwards so that none reach the next test.
    QuestControllerTest() { CharacterManager::Instance().ClearCachedCharacterData(); }
    ~QuestControllerTest() override {
        CharacterManager::Instance().ClearCachedCharacterData();
        // Start replaces the shared quest lists and chest table; dropping them keeps them from
        // serving other tests.
        ProgressQuestAssets::Reset();
    }
    // Returns void because the ASSERT macros need it.
    void Start(std::vector<QuestDef> levelOne) {
        ProgressQuestsList lists;
        lists.levelQuests.push_back({std::move(levelOne)});
        lists.levelQuests.push_back({{Def(QuestType::HUNT), Def(QuestType::HUNT, PreyType::Sheep)}});
        ProgressChestCurve curve;
        // The first chest is due at level 3, so it is COMMON and spans levels 1 and 2. The entry
        // for the top level, 33, completes the table.
        curve.chestRewardsForLevels = {{3, ChestType::COMMON}, {33, ChestType::HERO}};
        // Must come before the scene starts, since the controllers build their books and chest
        // from these assets during the start.
        ProgressQuestAssets::Set(std::move(lists), std::move(curve));
        ASSERT_TRUE(StartMainScene());
        progress = engine.FindObjectOfType<ProgressQuestController>(true);
        daily = engine.FindObjectOfType<DailyQuestController>(true);
        ASSERT_TRUE(progress && daily);
    }
    // The wolves share one set of character data and differ in habitat, level and name. A wolf's
    // place in its habitat follows the order of adding, and that place is what the sale and
    // evolution tests watch.
    static std::shared_ptr<CharacterEntity> Add(int habitat, int level, const char* name) {
        return CharacterManager::Instance().AddNewCharacter(
            habitat, CharacterDataContainer::GetCharacterData(0), 0, name, Personality::Beta, level);
    }
    Quest& ProgressQuest(int index) { return *progress->QuestsModel()->QuestAt(index); }
    // Frames with the device clock moving along, as in play.
    void RunWithClock(double seconds) {
        // Rounds to whole frames, since cutting off could lose one when the division falls just
        // below an integer. The clock moves before each frame, so the frame already sees the new
        // time.
        for (int i = 0; i < static_cast<int>(std::llround(seconds / kStep)); ++i) {
            clock.Advance(static_cast<std::int64_t>(std::llround(kStep * 1e6)));
            RunFrames(1);
        }
    }
    // Microseconds, the unit clock.Advance takes, so the result can be passed on directly to land
    // on the end of the day.
    std::int64_t MicrosToTheDaysEnd() const {
        return (daily->dailyTimer->EndTime - TimeProvider::Now()).count();
    }

    // Set by Start and owned by the scene; null until then.
    ProgressQuestController* progress = nullptr;
    DailyQuestController* daily = nullptr;
};

TEST_F(QuestControllerTest, OnlyAKillCountsAndItCountsForEveryHuntOfThatPrey) {
    Start({Def(QuestType::HUNT), Def(QuestType::HUNT), Def(QuestType::HUNT, PreyType::Sheep)});
    progress->HuntFinished(PreyType::Rabbit, false);
    EXPECT_EQ(ProgressQuest(0).Progress(), 0);
    progress->HuntFinished(PreyType::Rabbit, true);
    EXPECT_EQ(ProgressQuest(0).Progress(), 1);
    EXPECT_EQ(ProgressQuest(1).Progress(), 1);
    EXPECT_EQ(ProgressQuest(2).Progress(), 0);
    // At level 1 a hunt needs one kill, so the one rabbit finishes both rabbit quests.
    EXPECT_TRUE(progress->QuestsModel()->IsQuestClaimable(1));
}

TEST_F(QuestControllerTest, AnEvolutionCountsForBreedQuestsUpToItsStage) {
    QuestDef up = Def(QuestType::BREED), top = Def(QuestType::BREED);
    up.evolutionLevel = 2;
    top.evolutionLevel = 3;
    Start({up, top});
    // An evolution to stage 2 satisfies the quest that asks for 2 and falls short of the one that
    // asks for 3.
    progress->CharacterBred(2);
    EXPECT_EQ(ProgressQuest(0).Progress(), 1);
    EXPECT_EQ(ProgressQuest(1).Progress(), 0);
}

TEST_F(QuestControllerTest, ClaimingTheLastQuestPaysOnceLevelsUpAndBuildsTheNextLevel) {
    Start({Def(QuestType::HUNT), Def(QuestType::HUNT, PreyType::Sheep)});
    progress->HuntFinished(PreyType::Rabbit, true);
    progress->HuntFinished(PreyType::Sheep, true);
    progress->ClaimQuest(0, 10);
    // The repeat must not pay: level 1 needs 2 × 10 = 20, so a second payment for the same quest
    // would already complete it.
    progress->ClaimQuest(0, 10);  // paid once
    EXPECT_EQ(OversightModel::Instance()->PlayerXpBank->CurrentXpForLevel, 10);
    EXPECT_TRUE(platform::ArrayPrefs::GetBoolArray("ProgQuestClaimed")[0]);
    // Brings the experience to 20 of 20. The level-up happens inside this call, so the new level's
    // quests are there on the next line.
    progress->ClaimQuest(1, 10);
    EXPECT_EQ(OversightModel::Instance()->PlayerXpBank->PlayerLevel(), 2);
    EXPECT_EQ(platform::Prefs::Second().GetInt("PlayerLevel"), 2);
    ASSERT_EQ(progress->QuestsModel()->GetNumCurrentQuests(), 2);
    EXPECT_EQ(progress->QuestsModel()->GetNumClaimedQuests(), 0);
    EXPECT_EQ(progress->currentQuestChest->Progress, 2);  // the chest spans levels 1 and 2
}

TEST_F(QuestControllerTest, AKillReportedOnceCountsForTheHuntQuestsOfBothBooks) {
    Start({Def(QuestType::HUNT)});
    const int dailyBefore = daily->QuestsModel()->QuestAt(0)->Progress();
    // What the day deals first is not fixed, so the expected gain is worked out from the quest's
    // kind: 1 for a hunt, 0 otherwise. At level 1 a dealt hunt is for rabbits.
    const bool dailyHunt = daily->QuestsModel()->QuestAt(0)->Type == QuestType::HUNT;
    QuestReports::PreyKilled(engine, PreyType::Rabbit);
    EXPECT_EQ(ProgressQuest(0).Progress(), 1);
    EXPECT_EQ(daily->QuestsModel()->QuestAt(0)->Progress(), dailyBefore + (dailyHunt ? 1 : 0));
}

TEST_F(QuestControllerTest, AWorldBattleCountsForEachMatchingDailyQuestAndAQuestBattleForNone) {
    Start({Def(QuestType::HUNT)});
    DailyQuestModel& book = *daily->Book();
    // Two battle quests against bulls and one against bears, as a day at level 4 could deal.
    book.ClearQuestPrefs();
    // The book hands out its list as const, so the cast is needed to swap in a known set of
    // quests. The first argument of each quest matches its position, which is how QuestAt and the
    // events address it.
    auto& list = const_cast<std::vector<std::unique_ptr<Quest>>&>(book.GetCurrentQuests());
    list.clear();
    list.push_back(std::make_unique<BattleDailyQuest>(0, AnimalType::Bull, 3, 0));
    list.push_back(std::make_unique<BattleDailyQuest>(1, AnimalType::Bull, 3, 0));
    list.push_back(std::make_unique<BattleDailyQuest>(2, AnimalType::GrisslyBear, 3, 0));
    QuestReports::BattleWon(engine, false, -1, AnimalType::Bull);
    // Had this quest battle counted as well, the two bull quests would stand at 2.
    QuestReports::BattleWon(engine, true, 0, AnimalType::Bull);
    EXPECT_EQ(book.QuestAt(0)->Progress(), 1);
    EXPECT_EQ(book.QuestAt(1)->Progress(), 1);
    EXPECT_EQ(book.QuestAt(2)->Progress(), 0);
}

TEST_F(QuestControllerTest, ADisabledNoticeStaysSilentAndTwoFinishedQuestsMakeOnePopup) {
    Start({Def(QuestType::HUNT), Def(QuestType::HUNT)});
    QuestNotifier* notifier = engine::Service<QuestNotifier>::Find();
    ASSERT_NE(notifier, nullptr);
    int shown = 0;
    auto connection = notifier->OnPopUpShow.Subscribe([&] { ++shown; });
    notifier->SetDisableQuestNotification(true);
    progress->CharacterBred(0);  // nothing to count; then a kill while disabled
    // Finishes the first quest while notices are disabled. Enabling them again and asking for
    // pending ones must bring nothing: the notice is dropped and not put off.
    progress->QuestsModel()->CheckQuantityMet(ProgressQuest(0), 1);
    notifier->SetDisableQuestNotification(false);
    notifier->ShowNotificationIfPending();
    RunFor(2);
    EXPECT_EQ(shown, 0);
    // The first quest is already at its required quantity and does not finish again, so only the
    // second one raises a notice.
    progress->HuntFinished(PreyType::Rabbit, true);  // the second quest finishes and shows once
    RunFor(2);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(notifier->Showing());
}

TEST_F(QuestControllerTest, AQuestsWolfIsKeptFromSaleAndOthersSalesResaveItsPlace) {
    Add(0, 10, "Capped");
    Add(0, 10, "Also");
    // The other two wolves are at level 10 and have no level left to gain, so the quest can choose
    // only the cub, at place 2.
    auto cub = Add(0, 1, "Cub");
    Start({Def(QuestType::WOLF_LEVEL)});
    auto& quest = dynamic_cast<CharLevelQuest&>(ProgressQuest(0));
    ASSERT_EQ(quest.Character, cub);
    HabitatController* habitats = engine::Service<HabitatController>::Find();
    ASSERT_NE(habitats, nullptr);
    // Refused: the cub belongs to a quest, so all three wolves are still there.
    habitats->SellWolf(*cub->ID());
    EXPECT_EQ(CharacterManager::Instance().GetNumberOfCharacters(), 3);
    // Selling the wolf at place 0 moves the cub from 2 to 1. The quest saves its wolf by place, so
    // the saved index has to follow, or a restart would look up the wrong wolf.
    habitats->SellWolf(CharEntityID(0, 0));
    EXPECT_EQ(CharacterManager::Instance().GetNumberOfCharacters(), 2);
    EXPECT_EQ(platform::Prefs::Second().GetInt("ProgWolfLevelQuest0WolfIndex"), 1);
    EXPECT_EQ(CharacterManager::Instance().GetCharacter(CharEntityID(0, 1)), cub);
}

TEST_F(QuestControllerTest, AnEvolutionThatMergesAQuestsWolfLeavesTheQuestOnTheSurvivor) {
    auto capped = Add(0, 10, "Capped");
    auto cub = Add(0, 1, "Cub");
    Add(0, 10, "Third");
    Start({Def(QuestType::WOLF_LEVEL)});
    auto* evolver = engine.FindObjectOfType<CharacterEvolver>(true);
    ASSERT_NE(evolver, nullptr);
    // The quest's wolf survives the merge; the other goes, and the third moves up a place.
    auto survivor = evolver->EvolveNewCharacter(capped, cub);
    EXPECT_EQ(survivor, cub);
    auto& quest = dynamic_cast<CharLevelQuest&>(ProgressQuest(0));
    EXPECT_EQ(quest.Character, cub);
    // Compared with the cub's present place and not a fixed number, because the merge removes a
    // wolf and shifts the places.
    EXPECT_EQ(platform::Prefs::Second().GetInt("ProgWolfLevelQuest0WolfIndex"), cub->ID()->index);
    EXPECT_EQ(CharacterManager::Instance().GetCharacter(*cub->ID()), cub);
}

QuestDef Battle() {
    QuestDef def = Def(QuestType::BATTLE);
    def.battleLocation = EnvironmentArea::Bulls;
    def.enemies = {AnimalType::Bull};
    return def;
}

TEST_F(QuestControllerTest, ABattleQuestsTeamStillNamesItsWolfAfterASaleInItsHabitat) {
    Add(0, 10, "Capped");
    Add(0, 10, "Also");
    auto cub = Add(0, 1, "Cub");
    Start({Battle()});
    auto& quest = dynamic_cast<BattleProgressQuest&>(ProgressQuest(0));
    // These are shared pointers, so equality means the same wolf object and not one with equal
    // values.
    ASSERT_EQ(quest.BattleData.Wolves, std::vector{cub});
    engine::Service<HabitatController>::Find()->SellWolf(CharEntityID(0, 0));
    // The cub moved from place 2 to 1 when the wolf before it was sold, and the saved team was
    // rewritten to match.
    EXPECT_EQ(platform::ArrayPrefs::GetIntArray("ProgBattleQuest0WolfIndexes"), std::vector<int>{1});
    // What a restart reads back: the same wolf.
    BattleQuestDataGenerator::currentCharactersUsedForQuests().Clear();
    auto loaded = BattleProgressQuestFactory::LoadBattleQuest(0, Battle(), 1, 1, 0);
    EXPECT_EQ(loaded->BattleData.Wolves, std::vector{cub});
}

TEST_F(QuestControllerTest, ABattleQuestWhoseWolfIsGoneChoosesItsTeamAgainBeforeTheBattle) {
    Add(0, 5, "First");
    auto gone = Add(1, 1, "Gone");
    Start({Battle()});
    auto& quest = dynamic_cast<BattleProgressQuest&>(ProgressQuest(0));
    ASSERT_EQ(quest.BattleData.Wolves.size(), 1u);
    // A wolf lost by a way that bypasses the sale check.
    CharacterManager::Instance().RemoveCharacterInHabitat(*quest.BattleData.Wolves.front()->ID());
    int started = 0;
    auto connection = progress->BattleQuestStarted.Subscribe([&] { ++started; });
    // The team is checked at this moment. The chosen wolf no longer exists, so another is taken
    // before the start is announced; the handler has run by the time the call returns.
    progress->GoQuestAction(0);
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(progress->PendingQuestBattle);
    ASSERT_EQ(progress->PendingQuestBattle->team.size(), 1u);
    // Looks the wolf up in the roster by its ID, which proves that the new team has a wolf that
    // still exists.
    EXPECT_TRUE(CharacterManager::Instance().GetCharacter(*progress->PendingQuestBattle->team.front()->ID()));
    EXPECT_EQ(progress->PendingQuestBattle->opponentLevels, std::vector<int>{3});
    EXPECT_EQ(progress->PendingQuestBattle->area, EnvironmentArea::Bulls);
    EXPECT_TRUE(BattleData::IsQuestBattle());
    EXPECT_EQ(BattleData::QuestBattleIndex(), 0);
    EXPECT_FALSE(BattleData::CanSelectTeam());
    EXPECT_EQ(BattleData::BattleArea(), EnvironmentArea::Bulls);
    // The battle data is static and would otherwise still describe a quest battle when the next
    // test begins.
    BattleData::ClearData();
}

TEST_F(QuestControllerTest, CompletingTheLevelsQuestsClaimsThemAndLeavesTheNextLevelsForLater) {
    Start({Def(QuestType::HUNT), Def(QuestType::WOLF_LEVEL)});
    ASSERT_NE(progress->questCompleter, nullptr);
    // The last claim levels the player up and rebuilds the list in the middle of the work.
    // Completion must stop with the old level's quests, so the new ones are still unclaimed
    // afterwards.
    progress->questCompleter->CompleteCurrentQuests();
    EXPECT_EQ(OversightModel::Instance()->PlayerXpBank->PlayerLevel(), 2);
    EXPECT_EQ(progress->QuestsModel()->GetNumClaimedQuests(), 0);
    EXPECT_TRUE(log.HasSubstring("Completed hunt quest. Description: Quest_Test"));
}

TEST_F(QuestControllerTest, TheNewQuestsBadgeGoesWithTheLogsShowAndComesBackWithALevel) {
    Start({Def(QuestType::HUNT)});
    auto* icon = engine.FindObjectOfType<NewQuestsIcon>(true);
    ASSERT_TRUE(icon && icon->badge);
    EXPECT_TRUE(icon->badge->ActiveSelf());
    engine.FindObjectOfType<QuestsUI>(true)->Show();
    // The badge goes out with the showing of the log, and the off state is saved, so a restart
    // would not light it again.
    RunFor(1);
    EXPECT_FALSE(icon->badge->ActiveSelf());
    EXPECT_FALSE(platform::ArrayPrefs::GetBool("ShowNewQuestsIcon", true));
    progress->HuntFinished(PreyType::Rabbit, true);
    // Level 1 has a single quest, so this claim levels the player up, and the new quests light the
    // badge within the same call.
    progress->ClaimQuest(0, 10);
    EXPECT_TRUE(icon->badge->ActiveSelf());
}

TEST_F(QuestControllerTest, AProgressClaimFloatsItsExperienceBesideTheLogUntilTheFadeEnds) {
    // The second quest keeps the first claim from levelling the player up, so one reward is all
    // that floats.
    Start({Def(QuestType::HUNT), Def(QuestType::HUNT, PreyType::Sheep)});
    // Inside this test `log` is the quest log window and hides the fixture's log capture of the
    // same name.
    auto* log = engine.FindObjectOfType<QuestsUI>(true);
    progress->HuntFinished(PreyType::Rabbit, true);
    progress->ClaimQuest(0, 10);
    std::vector<FadingReward*> rewards = engine.FindObjectsOfType<FadingReward>();
    ASSERT_EQ(rewards.size(), 1u);
    // The reward is a sibling of the log and not its child, so it does not depend on the log being
    // active.
    EXPECT_EQ(rewards[0]->Owner().transform.Parent(), log->Owner().transform.Parent());
    EXPECT_EQ(rewards[0]->rewardAmount->Text(), "10");
    const float showTime = rewards[0]->GetRewardShowTime();
    EXPECT_GT(showTime, 0);
    // Checks on both sides of the end: 0.2 seconds before it the reward is still there, and after
    // 0.4 more it is 0.2 past and gone.
    RunFor(showTime - 0.2);
    EXPECT_EQ(engine.FindObjectsOfType<FadingReward>().size(), 1u);
    RunFor(0.4);
    EXPECT_TRUE(engine.FindObjectsOfType<FadingReward>().empty());
    daily->ClaimQuest(0);  // a daily claim pays nothing, so nothing floats
    EXPECT_TRUE(engine.FindObjectsOfType<FadingReward>().empty());
}

TEST_F(QuestControllerTest, TheLogShowsOneBookAtATimeAndReopensOnTheTabLastChosen) {
    Start({Def(QuestType::HUNT)});
    auto* log = engine.FindObjectOfType<QuestsUI>(true);
    // A grid counts as showing only if its tab, the grid itself and its first panel are all active
    // in the hierarchy; an empty grid does not count.
    const auto panelsShowing = [](engine::GameObject* grid) {
        return grid->transform.Parent()->Owner().ActiveInHierarchy() && grid->ActiveInHierarchy() &&
               !grid->transform.Children().empty() &&
               grid->transform.Children()[0]->Owner().ActiveInHierarchy();
    };
    log->Show();
    RunFor(2);
    EXPECT_TRUE(panelsShowing(log->questsGrid.Get()));
    EXPECT_FALSE(panelsShowing(log->dailyQuestsGrid.Get()));
    EXPECT_FALSE(log->Owner().transform.Find("Progress/Finished/Text")->Owner().ActiveInHierarchy());
    // A new day dealt meanwhile keeps its countdown on its own tab.
    static_cast<DailyQuestModel*>(daily->QuestsModel())->CreateNewDailyQuests();
    RunFor(1);
    EXPECT_FALSE(log->dailyCountdownTimer->Owner().ActiveInHierarchy());
    // Tab 0 holds the progress quests and tab 1 the daily ones.
    log->questTabs->tabSwitchButtons[1]->Click();
    RunFor(2);
    EXPECT_TRUE(log->dailyCountdownTimer->Owner().ActiveInHierarchy());
    EXPECT_FALSE(panelsShowing(log->questsGrid.Get()));
    EXPECT_TRUE(panelsShowing(log->dailyQuestsGrid.Get()));
    log->Hide();
    RunFor(2);
    log->Show();
    RunFor(2);
    // Hiding must not reset the choice, so the log comes back on the daily tab.
    EXPECT_EQ(log->questTabs->CurrentTabIndex(), 1);
    EXPECT_TRUE(panelsShowing(log->dailyQuestsGrid.Get()));
    EXPECT_FALSE(panelsShowing(log->questsGrid.Get()));
}

TEST_F(QuestControllerTest, EachChestsContentsButtonShowsTheKindOfItsOwnChest) {
    Start({Def(QuestType::HUNT)});
    auto* log = engine.FindObjectOfType<QuestsUI>(true);
    const ChestType dailyKind = daily->currentQuestChest->ChestType;
    // Pairs each view method with the kind it must show. The daily kind is read from the
    // controller because it is drawn, while COMMON follows from the table given in Start.
    const struct {
        void (QuestsUI::*view)();
        ChestType kind;
    } cases[] = {{&QuestsUI::ViewProgressChestContents, ChestType::COMMON},
                 {&QuestsUI::ViewDailyChestContents, dailyKind}};
    for (const auto& c : cases) {
        (log->*c.view)();
        RunFor(3);
        ChestContentPopup* popup = engine::Service<ChestContentSpawner>::Find()->chestContentPopup.Get();
        ASSERT_TRUE(popup && popup->chestWithContents);
        EXPECT_EQ(popup->chestWithContents->chestType, c.kind);
        // The popup is closed before the next case, so that the second check cannot be met by the
        // first one's window.
        popup->Hide();
        RunFor(2);
    }
}

TEST_F(QuestControllerTest, TheLevelUpPanelShowsTheProgressChestAndOpensItOnceFull) {
    // The chest spans levels 1 and 2: one quest, then two.
    Start({Def(QuestType::HUNT)});
    auto* levelUp = engine.FindObjectOfType<PlayerLevelUpPanel>(true);
    auto* slider = levelUp->Owner().GetComponentInChildren<QuestChestSlider>(true);
    ASSERT_TRUE(slider && slider->openChestButton);
    progress->HuntFinished(PreyType::Rabbit, true);
    progress->ClaimQuest(0, 10);
    ASSERT_TRUE(slider->Chest);
    // The chest needs 1 + 2 = 3 claims over levels 1 and 2, and the claim that ended level 1 is
    // the first.
    EXPECT_EQ(slider->Chest->Progress, 1);
    EXPECT_EQ(slider->Chest->QuestsToUnlock, 3);
    EXPECT_FALSE(slider->openChestButton->ActiveSelf());
    progress->HuntFinished(PreyType::Rabbit, true);
    progress->HuntFinished(PreyType::Sheep, true);
    // Level 2 pays 20 for each of its two quests. The second claim fills the chest at 3 of 3 and
    // also ends the level.
    progress->ClaimQuest(0, 20);
    progress->ClaimQuest(1, 20);
    EXPECT_EQ(slider->Chest->Progress, 3);
    EXPECT_TRUE(slider->openChestButton->ActiveSelf());
    levelUp->Show();
    RunFor(1);
    slider->openChestButton->GetComponent<engine::ui::Button>()->Click();
    EXPECT_TRUE(engine::Service<ChestController>::Find()->OpeningInProgress());
    // The controller already holds the next chest, empty and unopened, while the full one is still
    // being opened.
    EXPECT_TRUE(progress->currentQuestChest->Progress == 0 && !progress->currentQuestChest->Opened);
}

TEST_F(QuestControllerTest, AFilledProgressChestOpensAsItsOwnKindAfterARestartAtALaterLevel) {
    // The chest of levels 1 and 2 is the table's level 3 kind; the top level's is another.
    Start({Def(QuestType::HUNT)});
    ASSERT_EQ(progress->currentQuestChest->ChestType, ChestType::COMMON);
    progress->HuntFinished(PreyType::Rabbit, true);
    progress->ClaimQuest(0, 10);
    progress->HuntFinished(PreyType::Rabbit, true);
    progress->HuntFinished(PreyType::Sheep, true);
    progress->ClaimQuest(0, 20);
    progress->ClaimQuest(1, 20);
    ASSERT_TRUE(progress->currentQuestChest->CanOpen());
    // What the controller builds at a start, the player having gone on to the top level meanwhile.
    const QuestChest restarted =
        ProgressQuestAssets::ChestCurve().CreateQuestChest(ProgressQuestAssets::QuestLists(), 33, 0);
    // The table's kind for the top level is HERO. COMMON can only come from the kind saved when
    // the chest was filled.
    EXPECT_EQ(restarted.ChestType, ChestType::COMMON);
    EXPECT_TRUE(restarted.CanOpen());
}

TEST_F(QuestControllerTest, TheDaysChestKindIsDrawnFromThePrizeDatabaseAtTheFirstDeal) {
    // Four drawn daily chests since the last special one make the next one special.
    platform::Prefs::Second().SetInt("NumDailyChestsSinceSpecial", 4);
    // The counter must be saved before this, because the first deal during the start draws the
    // chest's kind from it.
    Start({Def(QuestType::HUNT)});
    EXPECT_EQ(daily->currentQuestChest->ChestType, ChestType::DAILY_SPECIAL);
    EXPECT_EQ(platform::Prefs::Second().GetInt("DailyChestType"), static_cast<int>(ChestType::DAILY_SPECIAL));
    // Drawing the special chest starts the count again from 0.
    EXPECT_EQ(platform::Prefs::Second().GetInt("NumDailyChestsSinceSpecial"), 0);
}

TEST_F(QuestControllerTest, AtTheTopLevelTheLogsProgressTabShowsTheFinishedGameNote) {
    // Saved before the start so that the player comes up at the top level, which has no next level
    // to work for.
    Second().SetInt("PlayerLevel", 33);
    Start({Def(QuestType::HUNT)});
    auto* log = engine.FindObjectOfType<QuestsUI>(true);
    engine::Transform* note = log->Owner().transform.Find("Progress/Finished/Text");
    ASSERT_NE(note, nullptr);
    log->Show();
    RunFor(2);
    EXPECT_TRUE(note->Owner().ActiveInHierarchy());
    // No language is chosen in this test, so the note appears in the fixture's default language.
    EXPECT_EQ(note->Owner().GetComponent<engine::ui::Label>()->Text(), "Du hast alle Level geschafft!");
}

TEST_F(QuestControllerTest, TheQuestAchievedSequenceIsBusyOnlyUntilItsPopupShows) {
    Start({Def(QuestType::HUNT), Def(QuestType::HUNT)});
    QuestNotifier* notifier = engine::Service<QuestNotifier>::Find();
    ASSERT_NE(notifier, nullptr);
    // One kill finishes both quests, yet they share a single sequence.
    progress->HuntFinished(PreyType::Rabbit, true);
    // Just after the first delay the sequence is running but its popup is not up yet. Adding
    // SHOW_DELAY keeps the 0.1 second lead, so the next check falls just after the popup appears.
    RunFor(QuestNotifier::NOTIFY_DELAY + 0.1);
    EXPECT_TRUE(notifier->playingQuestAchieved);
    RunFor(QuestNotifier::SHOW_DELAY);
    EXPECT_TRUE(notifier->Showing());
    EXPECT_FALSE(notifier->playingQuestAchieved);
}

TEST_F(QuestControllerTest,
       TheDaysLastClaimFillsItsChestWhichWaitsPastTheDaysEndAndOnceOpenedTheNextDayIsDealt) {
    Start({Def(QuestType::HUNT)});
    DailyQuestModel& book = *daily->Book();
    int deals = 0;
    auto dealt = book.OnNewQuests.Subscribe([&](QuestModel&) { ++deals; });
    const int quests = book.GetNumCurrentQuests();
    ASSERT_GT(quests, 0);
    for (int i = 0; i < quests; ++i) {
        Quest& quest = *book.QuestAt(i);
        book.CheckQuantityMet(quest, quest.RequiredQuantity());
        // Finishing a quest does not move the chest; the claims do. Checked before each claim, the
        // chest must still be closed even when all the quests are finished.
        EXPECT_FALSE(daily->currentQuestChest->CanOpen()) << i;
        daily->ClaimQuest(i);
    }
    EXPECT_TRUE(daily->currentQuestChest->CanOpen());
    EXPECT_TRUE(Second().GetBool("DailyChestAvailable"));
    // Kept so that the saved kind can be compared once the chest is opened.
    const ChestType kind = daily->currentQuestChest->ChestType;

    // The day ends with the chest unopened: it waits, and no day is dealt over it.
    clock.Advance(MicrosToTheDaysEnd());
    RunWithClock(2);
    EXPECT_EQ(deals, 0);
    EXPECT_TRUE(daily->currentQuestChest->CanOpen());

    daily->OpenChest();
    EXPECT_TRUE(engine::Service<ChestController>::Find()->OpeningInProgress());
    EXPECT_FALSE(Second().GetBool("DailyChestAvailable"));
    // The chest counts as opened and keeps its kind until the next deal clears the flag.
    EXPECT_TRUE(Second().GetBool("DailyChestOpened"));
    EXPECT_EQ(Second().GetInt("DailyChestType"), static_cast<int>(kind));
    // The next check deals the new day, with a new chest to fill and a full day to run.
    RunWithClock(DailyQuestController::EXPIRY_CHECK_INTERVAL + kStep);
    EXPECT_EQ(deals, 1);
    ASSERT_TRUE(daily->currentQuestChest);
    EXPECT_FALSE(daily->currentQuestChest->CanOpen());
    EXPECT_FALSE(daily->currentQuestChest->Opened);
    EXPECT_EQ(daily->currentQuestChest->Progress, 0);
    EXPECT_EQ(book.GetNumClaimedQuests(), 0);
    EXPECT_FALSE(Second().GetBool("DailyChestOpened"));
    // More than 23 hours remain, so the new day was measured from its deal. The int64_t keeps the
    // product of 82,800,000,000 microseconds from overflowing an int.
    EXPECT_GT(MicrosToTheDaysEnd(), std::int64_t{23} * 3600 * 1000000);
}

TEST_F(QuestControllerTest, TheNextDayIsDealtWithinHalfASecondOfTheDaysEndAndNotBefore) {
    Start({Def(QuestType::HUNT)});
    DailyQuestModel& book = *daily->Book();
    int deals = 0;
    auto dealt = book.OnNewQuests.Subscribe([&](QuestModel&) { ++deals; });
    // Stops 0.3 seconds short of the end. The next 0.28 seconds leave about 0.02, so any deal up
    // to there would be too early.
    clock.Advance(MicrosToTheDaysEnd() - 300000);
    RunWithClock(0.28);
    EXPECT_EQ(deals, 0);
    RunWithClock(DailyQuestController::EXPIRY_CHECK_INTERVAL + kStep);
    EXPECT_EQ(deals, 1);
    // The deal set a new end a day ahead, so the further checks in these two seconds find nothing
    // to do.
    RunWithClock(2);
    EXPECT_EQ(deals, 1);
}

TEST_F(QuestControllerTest, OnlyAWolfLevelQuestsPanelTakesTheInfoButtonThatTellsHowItIsDone) {
    Start({Def(QuestType::HUNT)});
    auto* log = engine.FindObjectOfType<QuestsUI>(true);
    auto* panel = log->dailyQuestsGrid->GetComponentInChildren<QuestPanel>(true);
    ASSERT_NE(panel, nullptr);
    // A plain Quest with only its type set is enough, because the button depends on the type and
    // not on the class or the book's contents.
    Quest hunt(0, QuestType::HUNT, "", 1, 0);
    EXPECT_EQ(daily->SpawnInfoButtonIfNeeded(*panel, hunt), nullptr);
    Quest wolfLevel(1, QuestType::WOLF_LEVEL, "", 1, 0);
    engine::GameObject* info = daily->SpawnInfoButtonIfNeeded(*panel, wolfLevel);
    ASSERT_NE(info, nullptr);
    // Hung under the panel, so the button moves and disappears with it, and its position is
    // relative to the panel.
    EXPECT_EQ(info->transform.Parent(), &panel->Owner().transform);
    EXPECT_EQ(info->transform.LocalPosition(), daily->infoButtonSpawnPos);
    info->GetComponent<engine::ui::Button>()->onClick.Invoke();
    RunFor(1);
    engine::Transform* toast =
        engine::Service<UIFramework>::Find()->info->transform.Find("InfoPanel/InfoLabel");
    ASSERT_NE(toast, nullptr);
    // Compares the term's key and not the shown text, so the check does not depend on the
    // language.
    EXPECT_EQ(toast->Owner().GetComponent<DynamicLocalizedUILabel>()->TermBinding()->Term(),
              "InfoLabel_HorseLevelQuestInfo");
}

}  // namespace
}  // namespace Kestrune
