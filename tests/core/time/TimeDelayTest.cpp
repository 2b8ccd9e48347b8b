/*
 * Tests timed waits, their paid skips and the widgets that show them, against two clocks. Due
 * times compare with a game clock that a test moves by hand, while polling and removal follow the
 * engine time that RunFor advances, so a wait can be made due without being polled yet. Payment
 * goes through callbacks on the fixture that keep a wallet and record what was offered. A second
 * fixture adds a bar with labels and a slider on top and counts the events it raises.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/time/CountdownTimer.h"
#include "core/time/GemPayment.h"
#include "core/time/GemSkipCost.h"
#include "core/time/GemSpendEventArgs.h"
#include "core/time/TimeDelay.h"
#include "core/time/TimeDelaySpawner.h"
#include "core/time/TimeProvider.h"
#include "core/time/TimerEventArgs.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/ScenePart.h"
#include "support/UIFixture.h"
#include "ui/widgets/CountdownTimerUI.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/TimeDelayUI.h"

using namespace Kestrune;
using platform::DateTime;

namespace {
// A game clock that only moves when told.
class HeldClock final : public TimeProvider {
public:
    DateTime NowImpl() const override { return now; }
    // Tests write this directly; engine time passing does not change it.
    DateTime now = *DateTime::FromCivil(2025, 3, 14, 9, 0, 0);
};

// The wallet starts at 0, so a test that wants a paid skip to succeed must fill it first.
class TimeDelayTest : public test::UIFixture {
protected:
    TimeDelayTest() {
        engine::Service<Kestrune::TimeProvider>::Register(clock);
        // The first callback counts the call before it looks at the wallet, so refused payments
        // count too, and it takes gems only when there are enough. The second merely records the
        // cost the player was offered.
        engine::Service<Kestrune::GemPayment>::Register(std::make_shared<Kestrune::GemPayment>(
            Kestrune::GemPayment{[this](int gems) {
                                     ++spendCalls;
                                     if (gems > wallet) return false;
                                     wallet -= gems;
                                     return true;
                                 },
                                 [this](int cost) { offered.push_back(cost); }}));
        // The template must be known before anything is spawned, because the spawner looks it up
        // by name.
        TimeDelaySpawner::RegisterTemplate();
        spawner = ::test::AddServiceIfFree<TimeDelaySpawner>(Create("TimeDelaySpawner"));
    }
    ~TimeDelayTest() override {
        // The payment callbacks hold a pointer to this fixture, so they are dropped before it
        // goes.
        engine::Service<Kestrune::GemPayment>::Reset();
        TimeProvider::ResetToDefault();
    }

    DateTime In(double minutes) const { return clock->now.AddMinutes(minutes); }
    // The two times are independent: the first sets when the wait is due and may be negative for
    // an overdue one, the second is the full length used for the skip cost and the bar.
    TimeDelay* Spawn(double minutesLeft, float total) {
        return spawner->SpawnTimeDelay("Adding Wolf", In(minutesLeft), total).Get();
    }

    std::shared_ptr<HeldClock> clock = std::make_shared<HeldClock>();
    TimeDelaySpawner* spawner = nullptr;
    int wallet = 0;
    int spendCalls = 0;
    std::vector<int> offered;
};
}  // namespace

TEST_F(TimeDelayTest, AnOverdueTimerFiresAtTheFirstPollOnceAndIsRemovedLater) {
    TimeDelay* delay = Spawn(-5, 10);
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(&delay->Owner().transform.Parent()->Owner(), &spawner->Owner());
    // The cost comes from the full 10 minutes and not from the time left, which is -5 here.
    EXPECT_EQ(delay->SkipCost(), GemSkipCost::ForMinutes(10));
    engine::Ref<engine::GameObject> object = &delay->Owner();
    int fired = 0;
    delay->StartTimerForAction([&] { ++fired; });
    // The poll comes every half second: nothing at 0.49 seconds, fired by 0.51.
    RunFor(0.49);
    EXPECT_EQ(fired, 0);
    RunFor(0.02);
    EXPECT_EQ(fired, 1);
    // At 2.41 seconds in total the object still exists and at 2.61 it is gone, so removal follows
    // the firing by about two seconds.
    RunFor(1.9);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(object);
    RunFor(0.2);
    EXPECT_FALSE(object);
}

TEST_F(TimeDelayTest, AFutureTimerFiresAtTheFirstPollPastItsTime) {
    TimeDelay* delay = Spawn(1, 1);
    int fired = 0;
    delay->StartTimerForAction([&] { ++fired; });
    RunFor(5);
    EXPECT_EQ(fired, 0);
    clock->now = clock->now.AddSeconds(60);  // exactly due: not yet past
    RunFor(1);
    EXPECT_EQ(fired, 0);
    // One second past the due time is enough; at the due time itself two polls passed without
    // firing.
    clock->now = clock->now.AddSeconds(1);
    RunFor(0.5);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimeDelayTest, StoppingTheWaitMeansTheActionNeverRuns) {
    TimeDelay* delay = Spawn(-1, 10);
    engine::Ref<engine::GameObject> object = &delay->Owner();
    int fired = 0;
    delay->StartTimerForAction([&] { ++fired; });
    // With false the wait is called off and the action dropped; with true, as used further down,
    // the action fires.
    delay->SkipTimer(false);
    RunFor(5);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(object);  // stays until its scene ends

    // A poll a caller started on the timed action stops too.
    TimeDelay* vip = Spawn(-1, 0);
    // This poll is started by the caller and not by StartTimerForAction, so the stop has to reach
    // routines of both kinds.
    vip->StartRoutine(vip->PerformActionWhenTimeElapses([&] { ++fired; }));
    vip->SkipTimer(false);
    RunFor(2);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimeDelayTest, SkipsArePaidOnceAndRefusedAfterTheActionFired) {
    TimeDelay* delay = Spawn(60, 60);
    int fired = 0;
    delay->StartTimerForAction([&] { ++fired; });
    // One gem short, so the refusal tests the limit and the wallet must stay as it was.
    wallet = delay->SkipCost() - 1;
    EXPECT_FALSE(delay->SkipTimeDelay());
    RunFor(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(wallet, delay->SkipCost() - 1);

    // Enough for two skips: a second charge would go through and empty the wallet, so the
    // remaining single cost shows that it was not made.
    wallet = delay->SkipCost() * 2;
    EXPECT_TRUE(delay->SkipTimeDelay());
    EXPECT_EQ(fired, 1) << "fired in the call that paid, not at the next poll";
    EXPECT_FALSE(delay->SkipTimeDelay());  // fired: not charged again
    EXPECT_EQ(wallet, delay->SkipCost());
    RunFor(0.5);
    EXPECT_EQ(fired, 1);
    spendCalls = 0;
    EXPECT_FALSE(delay->SkipTimeDelay());
    // The refusal comes before the payment callback is asked, not from it.
    EXPECT_EQ(spendCalls, 0);
    EXPECT_EQ(wallet, delay->SkipCost());

    // Past due but not yet polled: the wait is over, so there is nothing to pay for.
    TimeDelay* due = Spawn(-1, 30);
    due->StartTimerForAction([&] { ++fired; });
    wallet = 100;
    EXPECT_FALSE(due->SkipTimeDelay());
    EXPECT_EQ(wallet, 100);

    // A forced skip costs nothing and fires at once too.
    TimeDelay* chest = Spawn(600, 0);
    chest->StartTimerForAction([&] { ++fired; });
    chest->SkipTimer(true);
    EXPECT_EQ(fired, 2);
    RunFor(0.5);
    // The third firing is the overdue wait from above, whose first poll falls in this half second.
    // The chest already fired in SkipTimer and adds nothing.
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(spendCalls, 0);

    // Skipped before any action was given: the first poll fires.
    TimeDelay* idle = Spawn(600, 0);
    idle->SkipTimer(true);
    idle->StartTimerForAction([&] { ++fired; });
    // Giving an action to a wait already skipped does not run it inside the call, unlike a skip
    // made while an action is waiting.
    EXPECT_EQ(fired, 3);
    RunFor(0.5);
    EXPECT_EQ(fired, 4);
}

TEST_F(TimeDelayTest, CountdownTextsInBothForms) {
    struct Case {
        double secondsLeft;
        const char* shortText;
        const char* longText;
    };
    // From exactly one day on the text shows days, hours and minutes, with a trailing space and
    // the seconds dropped: the 59 seconds of the second case vanish. Below a day it ends in
    // seconds, the hours go once they are 0, and negative times show as zero.
    const Case cases[] = {
        {86400, "1d 0h 0m ", "1 days 0 hours 0 minutes "},
        {2 * 86400 + 5 * 3600 + 30 * 60 + 59, "2d 5h 30m ", "2 days 5 hours 30 minutes "},
        {3600, "1h 0m 0s", "1 hours 0 minutes 0 seconds"},
        {5 * 3600 + 3 * 60 + 9, "5h 3m 9s", "5 hours 3 minutes 9 seconds"},
        {59 * 60 + 59, "59m 59s", "59 minutes 59 seconds"},
        {12 * 60, "12m 0s", "12 minutes 0 seconds"},
        {0, "0m 0s", "0 minutes 0 seconds"},
        {-90, "0m 0s", "0 minutes 0 seconds"},
    };
    for (const auto& c : cases) {
        TimeDelay* delay = spawner->SpawnTimeDelay("", clock->now.AddSeconds(c.secondsLeft), 1).Get();
        EXPECT_EQ(delay->GetCountdownString(false), c.shortText) << c.secondsLeft;
        EXPECT_EQ(delay->GetCountdownString(true), c.longText) << c.secondsLeft;
        CountdownTimer countdown(clock->now.AddSeconds(c.secondsLeft));
        EXPECT_EQ(countdown.GetCountdownStringShort(), c.shortText);
        // Building the short text also stores it in this field.
        EXPECT_EQ(countdown.countdownString, c.shortText);
    }
}

TEST_F(TimeDelayTest, CountdownComponentsBeforeAndAfterTheEnd) {
    CountdownTimer countdown(In(90));
    // Components and not totals: 90 minutes are 1 hour and 30 minutes.
    EXPECT_EQ(countdown.GetRemainingDays(), 0);
    EXPECT_EQ(countdown.GetRemainingHours(), 1);
    EXPECT_EQ(countdown.GetRemainingMinutes(), 30);
    EXPECT_EQ(countdown.GetRemainingSeconds(), 0);
    EXPECT_FALSE(countdown.HasFinished());
    clock->now = countdown.EndTime;
    // At the end time itself the timer is not finished, the same strict rule the polled wait
    // follows.
    EXPECT_FALSE(countdown.HasFinished());
    clock->now = countdown.EndTime.AddSeconds(5);
    EXPECT_TRUE(countdown.HasFinished());
    // The components go negative after the end, where the countdown text stops at zero.
    EXPECT_EQ(countdown.GetRemainingSeconds(), -5);
    EXPECT_EQ(countdown.GetRemainingMinutes(), 0);
    clock->now = countdown.EndTime.AddDays(1.5);
    EXPECT_EQ(countdown.GetRemainingDays(), -1);
    // 36 hours past the end split into -1 day and -12 hours, both cut towards zero, and not into
    // -2 days and +12 hours.
    EXPECT_EQ(countdown.GetRemainingHours(), -12);
}

TEST_F(TimeDelayTest, ASecondSpawnerGoesAndAMissingTemplateGivesNone) {
    auto* second = ::test::AddServiceIfFree<TimeDelaySpawner>(Create("Other"));
    RunFrames(1);
    // The first spawner keeps the service, and the object made for the second is gone after a
    // frame.
    EXPECT_EQ(engine::Service<TimeDelaySpawner>::Find(), spawner);
    EXPECT_EQ(engine.Find("Other"), nullptr);
    (void)second;

    spawner->timeDelayTemplate = "NoSuchTemplate";
    // An unknown template name gives an empty reference, so callers must test the result before
    // using it.
    EXPECT_FALSE(spawner->SpawnTimeDelay("Adding Wolf", In(1), 1));
}

TEST_F(TimeDelayTest, PayloadsCarryTheirFields) {
    TimerEventArgs timer(7, In(30), 45);
    const IntIdEventArgs& base = timer;
    EXPECT_EQ(base.ID, 7);
    EXPECT_EQ(timer.TimerFinishTime, In(30));
    EXPECT_FLOAT_EQ(timer.TotalTime, 45);
    GemSpendEventArgs spend("AddingWolfTimerSkipped", 3);
    EXPECT_EQ(spend.Source, "AddingWolfTimerSkipped");
    EXPECT_EQ(spend.Amount, 3);
}

namespace {
// The base fixture is built first, so the clock, the payment callbacks and the spawner are in
// place before the bar is created.
class TimeDelayUITest : public TimeDelayTest {
protected:
    TimeDelayUITest() {
        // The term prints the four values with bars between them, which lets the label test read
        // each one apart.
        UseTerms(
            R"({"Adding Wolf": "A wolf is on its way", "Ends_In": "{DAYS}|{HOURS}|{MINUTES}|{SECONDS}"})");
        auto* barObject = AddWidget("Bar");
        bar = barObject->AddComponent<TimeDelayUI>();
        bar->countdownLabel = AddLabel("Countdown", "", barObject);
        bar->skipCostLabel = AddLabel("Cost", "", barObject);
        auto* description = AddLabel("Description", "", barObject);
        bar->descriptionLabel = description->Owner().AddComponent<DynamicLocalizedUILabel>();
        auto* sliderObject = AddWidget("Slider", barObject);
        auto* slider = sliderObject->AddComponent<engine::ui::Slider>();
        slider->foreground = sliderObject->AddComponent<engine::ui::Sprite>();
        bar->timerSlider = slider;
        finished = bar->TimeDelayFinished.Subscribe([this] { ++finishedCount; });
        skipped = bar->TimeDelaySkipped.Subscribe([this](TimeDelayUI& sender, const GemSpendEventArgs& args) {
            // The event hands over the widget that raised it, so this checks the sender whenever a
            // skip is reported.
            EXPECT_EQ(&sender, bar);
            skips.push_back(args);
        });
    }
    std::string Countdown() const { return bar->countdownLabel->Text(); }

    TimeDelayUI* bar = nullptr;
    int finishedCount = 0;
    std::vector<GemSpendEventArgs> skips;
    engine::Connection finished, skipped;
};
}  // namespace

TEST_F(TimeDelayUITest, TheBarCountsInHoursAndFillsByTheTotalWait) {
    TimeDelay* delay = Spawn(30 * 60, 30 * 60);
    bar->SetTimeDelay(delay);
    // The bar keeps counting in hours, while the wait's own text would turn to days here and give
    // "1d 6h 0m ".
    EXPECT_EQ(Countdown(), "30h 0m 0s");
    EXPECT_EQ(bar->skipCostLabel->Text(), std::to_string(delay->SkipCost()));
    EXPECT_EQ(bar->descriptionLabel->UiLabel()->Text(), "A wolf is on its way");
    EXPECT_FLOAT_EQ(bar->timerSlider->Value(), 0);

    TimeDelay* quarter = Spawn(15, 60);
    bar->SetTimeDelay(quarter);
    // The fill is the share already waited: 15 of 60 minutes left gives 1 - 15/60 = 0.75. The
    // first wait had its whole length left and so showed 0.
    EXPECT_FLOAT_EQ(bar->timerSlider->Value(), 0.75f);
    EXPECT_EQ(Countdown(), "15m 0s");
    clock->now = clock->now.AddSeconds(5 * 60 + 9);
    RunFrames(1);
    // 15m 0s less 5m 9s. The new text appears after a frame because the bar refreshes itself while
    // frames run.
    EXPECT_EQ(Countdown(), "9m 51s");

    // A wait of no length shows a full bar while its time runs.
    TimeDelay* none = spawner->SpawnTimeDelay("", In(2), 0).Get();
    bar->SetTimeDelay(none);
    EXPECT_FLOAT_EQ(bar->timerSlider->Value(), 1);
    EXPECT_EQ(Countdown(), "2m 0s");
    EXPECT_EQ(bar->descriptionLabel->UiLabel()->Text(), "");
    EXPECT_EQ(finishedCount, 0);
}

TEST_F(TimeDelayUITest, TheWaitIsOverOnceNotEveryFrame) {
    TimeDelay* delay = Spawn(0.5, 1);
    delay->StartTimerForAction([] {});
    bar->SetTimeDelay(delay);
    RunFrames(3);
    EXPECT_EQ(finishedCount, 0);
    // Half a minute was left, so 31 seconds take the clock just past the end.
    clock->now = clock->now.AddSeconds(31);
    // Long enough for the poll to fire the action, but short of the later removal, so the bar
    // still has a wait to show at zero.
    RunFor(1.5);
    EXPECT_EQ(Countdown(), "0m 0s");
    EXPECT_FLOAT_EQ(bar->timerSlider->Value(), 1);
    EXPECT_EQ(finishedCount, 1);
    RunFor(3);  // the timed action is gone by now; the bar stops refreshing
    EXPECT_EQ(finishedCount, 1);
    // The bar does not keep the wait alive: its reference turns empty once the spawned object is
    // removed.
    EXPECT_FALSE(bar->timeDelayRef);
}

TEST_F(TimeDelayUITest, APaidSkipIsReportedOnceAndASecondPressChargesNothing) {
    TimeDelay* delay = Spawn(60, 60);
    int fired = 0;
    delay->StartTimerForAction([&] { ++fired; });
    bar->SetTimeDelay(delay);
    const int cost = delay->SkipCost();

    wallet = cost - 1;
    bar->SkipTimeDelayPressed();
    // A press without enough gems offers the cost to the player and raises neither event.
    EXPECT_EQ(offered, std::vector<int>{cost});
    EXPECT_TRUE(skips.empty());
    EXPECT_EQ(finishedCount, 0);

    // Two more skips could be paid after the first, so a repeated charge would be seen in the
    // wallet.
    wallet = cost * 3;
    bar->SkipTimeDelayPressed();
    ASSERT_EQ(skips.size(), 1u);
    EXPECT_EQ(skips[0].Source, "AddingWolfTimerSkipped");
    EXPECT_EQ(skips[0].Amount, cost);
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(wallet, cost * 2);

    bar->SkipTimeDelayPressed();
    bar->SetTimeDelay(delay);  // shown again after it was paid: still nothing to pay
    bar->SkipTimeDelayPressed();
    EXPECT_EQ(wallet, cost * 2);
    EXPECT_EQ(skips.size(), 1u);
    // Pressing on a wait that is already paid is not a lack of gems, so no further offer is made.
    EXPECT_EQ(offered.size(), 1u);
    RunFor(0.5);
    // The payment fired the action at once, and the poll in this half second does not fire it
    // again.
    EXPECT_EQ(fired, 1);
}

TEST_F(TimeDelayUITest, TheCountdownLabelFillsTheTermsParameters) {
    auto* label = AddLabel("Timer", "unchanged");
    auto* display = label->Owner().AddComponent<DynamicLocalizedUILabel>();
    auto* ui = label->Owner().AddComponent<CountdownTimerUI>();
    ui->timerDisplay = display;
    ui->preTextTerm = "Ends_In";
    auto countdown = std::make_shared<CountdownTimer>(In(90));
    ui->SetCountdownTimer(countdown);
    RunFrames(1);
    // Days, hours, minutes and seconds in the order of the term: 90 minutes are 0, 1, 30 and 0.
    EXPECT_EQ(label->Text(), "0|1|30|0");
    clock->now = countdown->EndTime.AddSeconds(5);
    RunFrames(1);
    // The raw components reach the term, so the label shows -5 seconds where the bar would stay at
    // zero.
    EXPECT_EQ(label->Text(), "0|0|0|-5");

    countdown.reset();  // the owner let it go: the label keeps what it showed
    RunFrames(1);
    EXPECT_EQ(label->Text(), "0|0|0|-5");

    auto other = std::make_shared<CountdownTimer>(In(1));
    ui->SetCountdownTimer(other);
    ui->preTextTerm = "Not_A_Term";
    RunFrames(1);
    // The new timer has one minute left and would have shown 0|0|1|0. The old text proves that an
    // unknown term leaves the label unwritten.
    EXPECT_EQ(label->Text(), "0|0|0|-5");
}
