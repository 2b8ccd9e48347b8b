/*
 * Checks the daily calendar, the timed drop and the dialog that pays both. The model cases drive a
 * calendar model directly against a controllable clock and saved preferences. The scene cases
 * build the dialog, its grid of prize panels and the drop timer, then read what the widgets show
 * and what a claim pays. The world clock sets due times and countdowns, while running frames lets
 * the widgets catch up. Saved values have to be written before the model or scene is built, since
 * they are loaded then.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/OversightModel.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ScenePart.h"
#include "platform/PreferenceStores.h"
#include "support/UIFixture.h"
#include "tutorial/steps/TutorialEvent.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/BankTestSupport.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/daily/DailyPrizePanel.h"
#include "wolves/daily/DailyRewardController.h"
#include "wolves/daily/DailyRewardDialog.h"
#include "wolves/daily/DailyRewardModel.h"
#include "wolves/daily/DailyRewardTimer.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {
namespace {

// The names in braces are filled in at run time, so expected texts such as "Day 2" and "2 Gem"
// come from these patterns.
constexpr const char* TERMS = R"({
    "RewardDay": "Day {DAYNUM}", "Today": "Today", "DailyReward": "{REWARDVALUE} {REWARDNAME}",
    "Gem": "Gem", "Meat": "Meat", "Unlock horseName": "Unlock {HORSENAME}"
})";

platform::SecondStore& Second() {
    return platform::Prefs::Second();
}

// What one claim changed.
struct Paid {
    int gold;
    int gems;
    int meat;
    bool operator==(const Paid&) const = default;
};

// Measures payments as differences, so a case needs no known starting balance.
class Wallet {
public:
    // The stored amounts start at 0, so this first Take returns the whole balance. Its result is
    // dropped and the call only sets the baseline.
    Wallet() { Take(); }
    // Returns the change since the previous Take and moves the baseline, so a second call with no
    // payment in between gives all zeros.
    Paid Take() {
        const Paid paid{SupplyAssets::Gold().Amount() - gold_, SupplyAssets::Gems().Amount() - gems_,
                        SupplyAssets::Meat().Amount() - meat_};
        gold_ = SupplyAssets::Gold().Amount();
        gems_ = SupplyAssets::Gems().Amount();
        meat_ = SupplyAssets::Meat().Amount();
        return paid;
    }

private:
    int gold_ = 0, gems_ = 0, meat_ = 0;
};

TEST(DailyRewardModelTest, EachClaimDayPaysItsCalendarEntryOnceADay) {
    test::ScopedBankWorld world;
    SupplyAssets::Meat().Initialize(0);
    SupplyAssets::Gems().Initialize(0);
    DailyRewardModel model;
    // Runs one day past the last calendar entry: day 31 pays nothing, yet the claim is still
    // counted.
    for (int day = 1; day <= 31; ++day) {
        Wallet wallet;
        // Taken before the claim so that the check below sees the change itself. Kind 104 must go
        // from locked to unlocked on day 30 and on no other day of the loop.
        const bool unlockedBefore = CharacterDataContainer::GetCharacterData(104).Unlocked();
        model.ClaimReward();
        const Paid paid = wallet.Take();
        const Paid expected = day == 1                ? Paid{0, 0, 1}
                              : day == 2 || day == 12 ? Paid{0, 2, 0}
                              : day == 25             ? Paid{0, 5, 0}
                                                      : Paid{0, 0, 0};
        EXPECT_EQ(paid, expected) << "day " << day;
        EXPECT_EQ(model.DaysClaimed(), day);
        // The count is saved with each claim, not just held in the model.
        EXPECT_EQ(Second().GetInt(DailyRewardModel::DAYS_CLAIMED_COUNT), day);
        EXPECT_EQ(!unlockedBefore && CharacterDataContainer::GetCharacterData(104).Unlocked(), day == 30)
            << day;
        // Days 4 and 15 name kinds the catalogue lacks, which its lookup answers with kind 0.
        if (day == 4) EXPECT_TRUE(CharacterDataContainer::GetCharacterData(0).Unlocked());

        // A second claim the same day changes nothing.
        model.ClaimReward();
        EXPECT_EQ(wallet.Take(), (Paid{0, 0, 0})) << day;
        EXPECT_EQ(model.DaysClaimed(), day);
        // Moves to the next day, without which the following claim would be refused as a repeat.
        world.clock->AddDays(1);
    }
}

TEST(DailyRewardModelTest, TheLastClaimIsTodaysMidnightAndAFutureOneBlocksClaimsUntilItsDay) {
    test::ScopedBankWorld world;
    // Takes off whole hours, leaving the minutes, so the time falls between 00:00 and 00:59 of the
    // same day.
    world.clock->AddHours(-world.clock->NowImpl().Hour());  // some time in the small hours
    DailyRewardModel model;
    EXPECT_FALSE(model.ClaimedRewardToday());
    model.ClaimReward();
    const platform::DateTime now = world.clock->NowImpl();
    // The saved value is the start of the day and not the moment of the claim, so claims are
    // compared by calendar day.
    const auto midnight = platform::DateTime::FromCivil(now.Year(), now.Month(), now.Day());
    EXPECT_EQ(Second().GetString(DailyRewardModel::LAST_CLAIMED_DATE), midnight->ToText());
    EXPECT_TRUE(model.ClaimedRewardToday());

    // Puts the last claim two days ahead, as if the clock had been set back. One day on, the date
    // is still in the future and the claim is refused; two days on, it counts as today's claim; on
    // the third day claiming works and the count goes from 1 to 2.
    Second().SetString(DailyRewardModel::LAST_CLAIMED_DATE, midnight->AddDays(2).ToText());
    world.clock->AddDays(1);
    model.ClaimReward();
    EXPECT_EQ(model.DaysClaimed(), 1);
    world.clock->AddDays(1);
    model.ClaimReward();
    EXPECT_EQ(model.DaysClaimed(), 1);
    world.clock->AddDays(1);
    model.ClaimReward();
    EXPECT_EQ(model.DaysClaimed(), 2);
}

TEST(DailyRewardModelTest, BadSavedValuesReadAsAFreshCalendar) {
    test::ScopedBankWorld world;
    test::LogCapture log;
    // Each bad value falls back by itself: the negative count loads as 0 and is logged, and the
    // unreadable date counts as no claim, so today's reward can still be taken.
    Second().SetInt(DailyRewardModel::DAYS_CLAIMED_COUNT, -3);
    Second().SetString(DailyRewardModel::LAST_CLAIMED_DATE, "yesterday");
    DailyRewardModel model;
    EXPECT_EQ(model.DaysClaimed(), 0);
    EXPECT_FALSE(model.ClaimedRewardToday());
    EXPECT_TRUE(log.Has("Saved DaysClaimedCount -3 is negative; loaded as 0"));
    model.ClaimReward();
    EXPECT_EQ(model.DaysClaimed(), 1);
}

TEST(DailyRewardTimerTest, CountdownShowsHoursOnlyWhenThereAreAny) {
    // The countdown takes microseconds, so the cases are written in seconds and scaled.
    constexpr std::int64_t S = platform::DateTime::MICROS_PER_SECOND;
    // Hours appear once there is at least one, and then minutes and seconds stay even when zero.
    // Half a second is cut down to "0m 0s", and time already past is held at zero.
    const std::pair<std::int64_t, const char*> cases[] = {
        {(4 * 3600 + 59 * 60 + 12) * S, "4h 59m 12s"},
        {(12 * 60 + 5) * S, "12m 5s"},
        {5 * 3600 * S, "5h 0m 0s"},
        {S / 2, "0m 0s"},
        {0, "0m 0s"},
        {-7 * S, "0m 0s"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(DailyRewardTimer::CountdownText(left), text) << left;
}

// The hub, the currencies, the dialog with its calendar grid and the drop timer with its claim control,
// built as one scene like the main scene's.
class DailyRewardTest : public test::UIFixture {
protected:
    // Puts the player in the game stage, where a due drop opens the dialog on its own. A case that
    // needs another stage overwrites the key before BuildScene. The two test prefabs differ in
    // object name, which Grid() uses to tell them apart.
    DailyRewardTest() {
        UseTerms(TERMS);
        platform::Prefs::Plain().SetString(DailyRewardTimer::STAGE_KEY, DailyRewardTimer::GAME_STAGE);
        engine::Prefabs::Register("TestPrize",
                                  [](engine::GameObject* parent) { return Panel(parent, "Prize"); });
        engine::Prefabs::Register("TestDefault",
                                  [](engine::GameObject* parent) { return Panel(parent, "Default"); });
    }

    // Builds the least a prize panel needs: a background, two localized labels and an icon. Each
    // text node gets its plain label first, then the localized one that writes through it.
    static engine::GameObject* Panel(engine::GameObject* parent, const char* name) {
        engine::GameObject* root = engine::CreateObject(name, parent);
        auto* panel = root->AddComponent<DailyPrizePanel>();
        panel->background = engine::CreateObject("Background", root)->AddComponent<engine::ui::Sprite>();
        for (auto [field, label] :
             {std::pair{&panel->dayLabel, "Day"}, std::pair{&panel->rewardLabel, "Reward"}}) {
            engine::GameObject* node = engine::CreateObject(label, root);
            node->AddComponent<engine::ui::Label>();
            *field = node->AddComponent<DynamicLocalizedUILabel>();
        }
        panel->rewardIcon = engine::CreateObject("Icon", root)->AddComponent<engine::ui::Sprite>();
        return root;
    }

    // Builds models before widgets, so the hub and supplies are registered by the time the dialog
    // and timer start. Preferences that a case wants loaded must be saved before this call.
    void BuildScene() {
        Build([&] {
            engine::GameObject* models = Create("PlayerModels");
            hub = ::test::AddService<OversightModel, Kestrune::IOversightHub>(Create("Oversight", models));
            ::test::AddService<SupplyContainer>(Create("Supplies", models));
            test::BuildMainUI(uiRoot);
            engine::GameObject* dialogObject = AddWidget("DailyReward");
            controller = dialogObject->AddComponent<DailyRewardController>();
            controller->dailyPrizePanelPrefab = "TestPrize";
            controller->defaultPrizePanelPrefab = "TestDefault";
            dialog = dialogObject->AddComponent<DailyRewardDialog>();
            dialog->horseshoeAmount = AddLabel("Gold", "", dialogObject);
            dialog->gemAmount = AddLabel("Gems", "", dialogObject);
            grid = AddWidget("Grid", dialogObject)->AddComponent<engine::ui::Grid>();
            controller->dailyRewardGrid = grid;
            engine::GameObject* timerObject = AddWidget("DailyDrop");
            timer = timerObject->AddComponent<DailyRewardTimer>();
            timer->claimButton = AddButton("Claim", "Claim", timerObject);
            timer->claimButton->onClick.Add([this] { timer->ShowClaimDialog(); });
            timer->countdownLabel = AddLabel("Countdown", "", timerObject);
            timer->dailyRewardUI = dialog;
            // The dialog and the timer refer to each other: the timer opens the dialog, and a
            // claim in the dialog starts the timer's next wait.
            dialog->dropTimer = timer;
        });
        RunFrames(1);
    }

    // The days and rewards on the grid, today's marked.
    std::vector<std::string> Grid() const {
        std::vector<std::string> days;
        for (engine::Transform* child : grid->Owner().transform.Children()) {
            if (!child->Owner().ActiveSelf()) continue;
            auto* panel = child->Owner().GetComponent<DailyPrizePanel>();
            std::string text = panel->dayLabel->UiLabel()->Text();
            if (child->Owner().Name() == "Prize") text += ": " + panel->rewardLabel->UiLabel()->Text();
            if (panel->background->color == controller->colorForTodaysReward) text += " *";
            days.push_back(text);
        }
        return days;
    }

    // Runs a second after Show before claiming, and another so that the dialog has finished
    // folding when the caller goes on.
    void ShowAndClaim() {
        dialog->Show();
        RunFor(1);
        dialog->Claim();
        RunFor(1);
    }

    test::ScopedBankWorld world;
    OversightModel* hub = nullptr;
    DailyRewardController* controller = nullptr;
    DailyRewardDialog* dialog = nullptr;
    engine::ui::Grid* grid = nullptr;
    DailyRewardTimer* timer = nullptr;
};

TEST_F(DailyRewardTest, BeforeTheGameStageADueDropShowsOnlyItsClaimButton) {
    // Replaces the stage set by the fixture. With no saved drop time the drop is due at once, so
    // the claim button shows while the dialog stays closed.
    platform::Prefs::Plain().SetString(DailyRewardTimer::STAGE_KEY, "Tutorial");
    BuildScene();
    EXPECT_FALSE(dialog->Showing());
    EXPECT_TRUE(timer->ClaimButtonShowing());
}

TEST_F(DailyRewardTest, AFreshInstallShowsTheDialogAndItsFirstClaimPaysTheDropAndDayOne) {
    BuildScene();
    EXPECT_TRUE(dialog->Showing());
    EXPECT_TRUE(timer->ClaimButtonShowing());
    EXPECT_TRUE(timer->claimButton->Owner().ActiveSelf());
    EXPECT_FALSE(timer->countdownLabel->Owner().ActiveSelf());
    EXPECT_EQ(dialog->horseshoeAmount->Text(), "100");
    EXPECT_EQ(dialog->gemAmount->Text(), "1");
    // Days without a reward have no panel, so the list jumps from 2 to 4. Day 4 shows Gray Wolf
    // because its kind is not in the catalogue and the lookup falls back to kind 0.
    EXPECT_EQ(Grid(), (std::vector<std::string>{"Today: 1 Meat *", "Day 2: 2 Gem", "Day 4: Unlock Gray Wolf",
                                                "Day 12: 2 Gem", "Day 15: Unlock Gray Wolf", "Day 25: 5 Gem",
                                                "Day 30: Unlock Garmr"}));

    Wallet wallet;
    RunFor(1);
    dialog->Claim();
    // Two payments in one claim: 100 gold and 1 gem from the drop, 1 meat from the calendar's
    // first day.
    EXPECT_EQ(wallet.Take(), (Paid{100, 1, 1}));
    EXPECT_EQ(Second().GetInt(DailyRewardModel::DAYS_CLAIMED_COUNT), 1);
    EXPECT_FALSE(dialog->Showing());
    // A tap while the dialog folds pays nothing more.
    dialog->Claim();
    EXPECT_EQ(wallet.Take(), (Paid{0, 0, 0}));

    // The next drop is five hours on, saved, and counted down where the claim control was.
    const platform::DateTime due = world.clock->NowImpl().AddHours(5);
    EXPECT_EQ(Second().GetString(DailyRewardTimer::DROP_TIME_KEY), due.ToText());
    RunFor(1);
    EXPECT_FALSE(timer->claimButton->Owner().ActiveSelf());
    EXPECT_TRUE(timer->countdownLabel->Owner().ActiveSelf());
    EXPECT_EQ(timer->countdownLabel->Text(), "5h 0m 0s");
    // The countdown follows the world clock, which RunFor does not move: it still read 5h 0m 0s
    // after a second of frames. Taking 48 seconds from five hours leaves 4h 59m 12s.
    world.clock->AddSeconds(48);
    RunFor(1);
    EXPECT_EQ(timer->countdownLabel->Text(), "4h 59m 12s");

    // A second claim the same day pays the drop only; the grid then leads with the default panel.
    ShowAndClaim();
    // The drop and the calendar keep separate limits: with the dialog opened again on the same day
    // the drop pays once more, but the meat does not and the count stays at 1.
    EXPECT_EQ(wallet.Take(), (Paid{100, 1, 0}));
    EXPECT_EQ(Second().GetInt(DailyRewardModel::DAYS_CLAIMED_COUNT), 1);
    dialog->Show();
    RunFor(1);
    // Day 1 is claimed, so today has no prize panel of its own. The default panel takes the front
    // place, with no reward text, and tomorrow's day 2 follows it.
    EXPECT_EQ(Grid().front(), "Today *");
    EXPECT_EQ(Grid()[1], "Day 2: 2 Gem");
}

TEST_F(DailyRewardTest, TheDropIsReadAtThePlayerLevelItself) {
    BuildScene();
    // Amounts are looked up by level and need not rise with it: gold falls from 750 at level 10 to
    // 650 at level 33, while gems go from 2 to 6.
    for (const auto& [level, gold, gems] :
         {std::tuple{1, 100, 1}, std::tuple{3, 400, 1}, std::tuple{10, 750, 2}, std::tuple{33, 650, 6}}) {
        hub->PlayerXpBank->SetPlayerLevel(level);
        EXPECT_EQ(dialog->GetHorseshoeDropAmount(), gold) << level;
        EXPECT_EQ(dialog->GetGemDropAmount(), gems) << level;
    }
}

TEST_F(DailyRewardTest, AfterThirtyClaimsOnlyTheDefaultPanelStandsForToday) {
    // With 30 claims saved, the next would be day 31, which has no calendar entry, so no prize
    // panels are left to show.
    Second().SetInt(DailyRewardModel::DAYS_CLAIMED_COUNT, 30);
    BuildScene();
    EXPECT_EQ(Grid(), std::vector<std::string>{"Today *"});
}

TEST_F(DailyRewardTest, ARestartKeepsTheDropTimeAndTheClaimControlComesBackWhenItPasses) {
    world.clock->AddSeconds(-static_cast<float>(world.clock->NowImpl().Microsecond()) /
                            1e6f);  // saved times hold whole seconds
    // Saved before the scene exists, as after a restart; the timer must take this time over
    // instead of starting a new wait.
    const platform::DateTime due = world.clock->NowImpl().AddHours(2);
    Second().SetString(DailyRewardTimer::DROP_TIME_KEY, due.ToText());
    BuildScene();
    EXPECT_FALSE(dialog->Showing());
    EXPECT_FALSE(timer->ClaimButtonShowing());
    EXPECT_TRUE(timer->countdownLabel->Owner().ActiveSelf());
    EXPECT_EQ(timer->NextDropTime().ToText(), due.ToText());
    world.clock->AddSeconds(1);
    RunFor(1);
    EXPECT_EQ(timer->countdownLabel->Text(), "1h 59m 59s");

    // Together with the second already added, this puts the clock one second past the due time.
    world.clock->AddHours(2);
    RunFor(1);
    EXPECT_TRUE(timer->ClaimButtonShowing());
    EXPECT_TRUE(timer->claimButton->Owner().ActiveSelf());
    EXPECT_FALSE(timer->countdownLabel->Owner().ActiveSelf());
    // Coming back during play shows the claim control; the dialog waits for its tap.
    EXPECT_FALSE(dialog->Showing());
    EXPECT_TRUE(TapPath("DailyDrop/Claim"));
    EXPECT_TRUE(dialog->Showing());
}

TEST_F(DailyRewardTest, TheFirstDropAfterATutorialEventIsTwoMinutesOnAndReplacesASavedTime) {
    Second().SetString(DailyRewardTimer::DROP_TIME_KEY, world.clock->NowImpl().AddHours(3).ToText());
    BuildScene();
    // Called by hand with a bare tutorial event, standing in for the tutorial reaching that step.
    // The two minutes count from the current clock time, so the saved three-hour wait is
    // shortened.
    timer->SetFirstDropTime(*engine.CreateObject("Tutorial")->AddComponent<TutorialEvent>());
    EXPECT_EQ(Second().GetString(DailyRewardTimer::DROP_TIME_KEY),
              world.clock->NowImpl().AddMinutes(2).ToText());
    EXPECT_FALSE(timer->ClaimButtonShowing());
}

TEST_F(DailyRewardTest, AnUnreadableDropTimeIsLoggedAndTheDropIsDue) {
    // Text that is no date must not block the drop: it is logged, then treated as if no time were
    // saved, so the dialog opens at start.
    Second().SetString(DailyRewardTimer::DROP_TIME_KEY, "soon");
    BuildScene();
    EXPECT_TRUE(dialog->Showing());
    EXPECT_TRUE(log.HasSubstring("DailyRewardTime"));
}

}  // namespace
}  // namespace Kestrune
