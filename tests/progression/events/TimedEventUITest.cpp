/*
 * Starts the main scene and drives the timed-event popup through its buttons and its model, then
 * reads back labels, panels, saved keys and supplies. Saved keys and shared event assets are
 * changed before StartMainScene, because the popup and the model take them up while the scene
 * starts. RunFor then lets opening delays and the bar's filling play out before the checks. The
 * last test needs no scene: it runs the countdown timer alone in a bare engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/PreyType.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIInput.h"
#include "habitats/WolfUnlockedPopup.h"
#include "progression/events/EventCountdownTimer.h"
#include "progression/events/TimedEventAssets.h"
#include "progression/events/TimedEventModel.h"
#include "progression/events/TimedEventRewardPanel.h"
#include "progression/events/TimedEventTaskPanel.h"
#include "progression/events/TimedEventUI.h"
#include "support/game/MainSceneFixture.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {
namespace {

class TimedEventUITest : public test::MainSceneFixture {
protected:
    // The chain's assets are shared for the run; a test that changes them gets the shipped ones back.
    ~TimedEventUITest() override { TimedEventAssets::Load(KESTRUNE_ASSETS_DIR); }

    TimedEventUI* Popup() const { return engine.FindObjectOfType<TimedEventUI>(true); }
    // Goes through Popup() without a null check, so it may be called only once the scene has
    // started and the popup exists; the first test asserts that before relying on it.
    TimedEventModel& Model() const { return *Popup()->timedEventModel; }
    engine::GameObject* Badge() const { return Popup()->alertIcons.front().Get(); }
    // Once the Main screen's walk has brought the event button in.
    bool Open() {
        // Tapping by path needs the button in the scene, so the three seconds come first. The
        // result of the tap is handed back for the tests to assert, since without it the later
        // checks would look at a closed popup.
        RunFor(3);
        return engine::ui::UIInput::TapPath("Screens/Main/TimedEvent/EventButton");
    }
    // Finds the prize panel by its threshold among the children of the bar's parent, passing over
    // inactive children and those without the component. The compare is exact: 0.5f works because
    // a float holds it exactly, while another value must be written as the same float as in the
    // event's data. Null means that no active panel has the threshold.
    TimedEventRewardPanel* PrizePanelAt(float percent) const {
        for (engine::Transform* child : Popup()->rewardPanelParent->transform.Children()) {
            auto* panel = child->Owner().GetComponent<TimedEventRewardPanel>();
            if (panel && child->Owner().ActiveSelf() && panel->prize.percentRequired == percent) return panel;
        }
        return nullptr;
    }
};

TEST_F(TimedEventUITest, TheFirstEventRunsFromTheStartWithItsPrizesAlongTheBar) {
    ASSERT_TRUE(StartMainScene());
    ASSERT_TRUE(Popup());
    // Compares addresses: the model registered as the service must be the very object the popup
    // shows, or changes made through one would not appear in the other.
    EXPECT_EQ(engine::Service<TimedEventModel>::Find(), &Model());
    EXPECT_EQ(Model().State, TimedEventState::ACTIVE);
    EXPECT_EQ(Second().GetInt(TimedEventModel::CURRENT_EVENT_STATE_KEY), 1);
    TimedEventRewardPanel* half = PrizePanelAt(0.5f);
    ASSERT_TRUE(half);
    // Halfway along the bar, whose full width is 548: 0.5 × 548 = 274.
    EXPECT_FLOAT_EQ(half->Owner().transform.LocalPosition().x, 274);
    EXPECT_FLOAT_EQ(half->Owner().transform.LocalPosition().y, -80);
    EXPECT_EQ(half->rewardSprite->spriteName, "icon_meat");
    EXPECT_EQ(half->rewardQuantity->Text(), "x300");
    EXPECT_FALSE(half->rewardUnlockedIcon->ActiveSelf());
    EXPECT_TRUE(Popup()->gemButton->Owner().ActiveSelf());
    EXPECT_EQ(Popup()->gemButtonLabel->Text(), "30");
    EXPECT_EQ(Popup()->taskPanelParent->Owner().transform.Children().size(),
              Model().currentEvent->eventTasks.size());
}

TEST_F(TimedEventUITest, AnEventWithoutAGemPriceHidesTheGemButton) {
    // The price is changed before the start because the button is set up from it then. The assets
    // outlive this test, which is why the fixture's destructor loads them again.
    TimedEventAssets::Events().front()->gemCost = 0;
    ASSERT_TRUE(StartMainScene());
    EXPECT_FALSE(Popup()->gemButton->Owner().ActiveSelf());
}

TEST_F(TimedEventUITest, AlertsLightTheBadgeOnlyWhileThePopupIsClosedAndOpeningClearsThem) {
    ASSERT_TRUE(StartMainScene());
    // The first run's start is an alert.
    EXPECT_TRUE(Badge()->ActiveSelf());
    EXPECT_EQ(Plain().GetInt(TimedEventUI::ALERT_ACTIVE_KEY), 1);
    ASSERT_TRUE(Open());
    // Gives the opening time to finish; Showing() and the cleared alert are checked after that.
    RunFor(1.5);
    EXPECT_TRUE(Popup()->Showing());
    EXPECT_FALSE(Badge()->ActiveSelf());
    EXPECT_EQ(Plain().GetInt(TimedEventUI::ALERT_ACTIVE_KEY), 0);
    // Open: the key is written, the badge stays off.
    Popup()->ShowAlert();
    EXPECT_FALSE(Badge()->ActiveSelf());
    EXPECT_EQ(Plain().GetInt(TimedEventUI::ALERT_ACTIVE_KEY), 1);
    // ShowAlert looks at whether the popup is open, so the hiding gets a second to finish before
    // the next alert. Then the same call that left the badge dark lights it.
    Popup()->HideUI();
    RunFor(1);
    Popup()->ShowAlert();
    EXPECT_TRUE(Badge()->ActiveSelf());
}

TEST_F(TimedEventUITest, TheBarFillsWhileOpenAndJumpsBackForTheNextEvent) {
    ASSERT_TRUE(StartMainScene());
    ASSERT_TRUE(Open());
    RunFor(1);
    const float start = Popup()->displayedProgress;
    // The first event begins with 4 of its 200 points, so the bar starts at 0.02 and not at 0.
    EXPECT_FLOAT_EQ(start, 4.0f / 200.0f);
    // A rabbit hunt is worth 4 points here: 4 + 4 = 8. currentProgress is the target and moves at
    // once, while displayedProgress follows it over the next frames.
    Model().IncrementHuntsCompleted(PreyType::Rabbit);
    EXPECT_FLOAT_EQ(Popup()->currentProgress, 8.0f / 200.0f);
    // One frame must leave the bar strictly between 0.02 and 0.04, which tells a gradual fill from
    // a jump.
    RunFrames(1);
    EXPECT_GT(Popup()->displayedProgress, start);
    EXPECT_LT(Popup()->displayedProgress, 8.0f / 200.0f);
    RunFor(1);
    EXPECT_FLOAT_EQ(Popup()->displayedProgress, 8.0f / 200.0f);
    EXPECT_EQ(Popup()->progressBarLabel->Text(), "8/200");
    EXPECT_FLOAT_EQ(Popup()->newProgressSprite->Width(), 22);  // 548 × 8 / 200, rounded
    // The evolution adds 50 points: 8 + 50 = 58, or 0.29 of the bar.
    Model().IncrementWolvesEvolved(1);                         // 58 of 200
    RunFor(1);
    EXPECT_FLOAT_EQ(Popup()->displayedProgress, 58.0f / 200.0f);
    // The next event starts from 0 (set at once, never run backwards), then fills to its free 10 of 100.
    Model().FailTimedEvent();
    // After the failure the next event waits for level 2. The level is set first and announced
    // second, so that listeners already read the new level when they are told; the announcement
    // starts the event.
    PlayerXpBank& levels = *engine::Service<IOversightHub>::Find()->GetPlayerXpBank();
    levels.SetPlayerLevel(2);
    levels.AnnouncePlayerLevel(2);
    ASSERT_EQ(Model().State, TimedEventState::ACTIVE);
    // Right after the switch the bar must be below its new target of 0.1. Had it run back from
    // 0.29, it would still be above.
    EXPECT_LT(Popup()->displayedProgress, 0.1f);
    RunFor(1);
    EXPECT_FLOAT_EQ(Popup()->displayedProgress, 0.1f);
    EXPECT_EQ(Popup()->progressBarLabel->Text(), "10/100");
}

TEST_F(TimedEventUITest, TheGemButtonPaysGrantsTheWolfWithItsPopupAndTellsThePurchase) {
    ASSERT_TRUE(StartMainScene());
    // Makes sure the price of 30 can be paid. The amounts are read after this, so the later checks
    // measure only what the purchase itself changed.
    SupplyContainer::GemSupply().AddSupply(100, false);
    const int gems = SupplyContainer::GemSupply().Amount();
    const int gold = SupplyContainer::GoldSupply().Amount();
    std::vector<std::string> bought;
    // Each raise appends an entry, so comparing the whole vector also proves that the purchase was
    // told once.
    auto connection = Popup()->TimedEventBought.Subscribe([&](TimedEventUI&, const GemSpendEventArgs& args) {
        bought.push_back(args.Source + " " + std::to_string(args.Amount));
    });
    ASSERT_TRUE(Open());
    RunFor(1);
    ASSERT_TRUE(engine::ui::UIInput::TapPath("TimedEvent/Panels/Active/GemFinish"));
    EXPECT_EQ(bought, std::vector<std::string>{"TimedEventBought:1 30"});
    EXPECT_EQ(SupplyContainer::GemSupply().Amount(), gems - 30);
    EXPECT_EQ(SupplyContainer::GoldSupply().Amount(), gold + 500);
    EXPECT_TRUE(Second().GetBool("Unlocked_51"));
    // The popup is asked for at once, which the log shows, but it is looked up only after a second
    // of frames.
    EXPECT_TRUE(log.Has("ShowWolfUnlockedPopup Called"));
    RunFor(1);
    auto* wolfPopup = engine.FindObjectOfType<WolfUnlockedPopup>();
    ASSERT_TRUE(wolfPopup);
    EXPECT_TRUE(wolfPopup->Showing());
    // Buying finishes the first event: the chain moves to index 1, which stays inactive until its
    // level is reached.
    EXPECT_EQ(Model().currentTimedEventID, 1);
    EXPECT_EQ(Model().State, TimedEventState::INACTIVE);
}

TEST_F(TimedEventUITest, AnEventThatRanOutWhileTheGameWasClosedFailsHalfASecondAfterTheStart) {
    // Saves a running event whose end lies far in the past, as if time had passed with the game
    // closed. Both keys must be there before the start reads them.
    Second().SetInt(TimedEventModel::CURRENT_EVENT_STATE_KEY, 1);
    Second().SetString(TimedEventModel::CURRENT_EVENT_TIMER_KEY, "01/01/2000 00:00:00");
    ASSERT_TRUE(StartMainScene());
    // The expiry check waits half a second after the start, so one second covers it with room to
    // spare.
    RunFor(1);
    EXPECT_EQ(Model().currentTimedEventID, 1);
    EXPECT_EQ(Model().State, TimedEventState::INACTIVE);
    EXPECT_EQ(Second().GetInt(TimedEventModel::NEXT_EVENT_LEVEL), 2);
    EXPECT_FALSE(Popup()->checkingForEventExpiry);
    // The popup follows on its next opening: the locked panel with the level it waits for.
    ASSERT_TRUE(Open());
    RunFor(1.5);
    EXPECT_TRUE(Popup()->lockedEventsUI->ActiveSelf());
    EXPECT_FALSE(Popup()->activeEventsUI->ActiveSelf());
    EXPECT_FALSE(Popup()->completedEventsUI->ActiveSelf());
    EXPECT_EQ(Popup()->lockedEventLevelRequirement->Text(), "2");
}

TEST_F(TimedEventUITest, AFinishedChainShowsTheCompletedPanelAndNoCountdown) {
    // Index size − 1 is the last event of the chain. With 3 saved as its state, nothing can
    // follow, so the start turns the state into COMPLETED and saves it as 2.
    Second().SetInt(TimedEventModel::CURRENT_EVENT_KEY,
                    static_cast<int>(TimedEventAssets::Events().size()) - 1);
    Second().SetInt(TimedEventModel::CURRENT_EVENT_STATE_KEY, 3);
    ASSERT_TRUE(StartMainScene());
    EXPECT_EQ(Model().State, TimedEventState::COMPLETED);
    EXPECT_EQ(Second().GetInt(TimedEventModel::CURRENT_EVENT_STATE_KEY), 2);
    EXPECT_FALSE(Model().eventTimer);
    ASSERT_TRUE(Open());
    RunFor(1.5);
    EXPECT_TRUE(Popup()->completedEventsUI->ActiveSelf());
    EXPECT_FALSE(Popup()->activeEventsUI->ActiveSelf());
    EXPECT_FALSE(Popup()->lockedEventsUI->ActiveSelf());
}

TEST_F(TimedEventUITest, TaskTextsNameTheTargetAndATaskOfNoKindKeepsTheTemplateText) {
    // The expected sentence is English, so the language is set before the scene builds its texts.
    engine::i18n::Localization::Shared().SetLanguage("English");
    ASSERT_TRUE(StartMainScene());
    // A panel of the test's own, hung under the prize parent merely to have a place in the scene;
    // the event's own task panels stay untouched.
    engine::GameObject* object =
        engine::Prefabs::Instantiate("TimedEventTaskPanel", Popup()->rewardPanelParent.Get());
    ASSERT_TRUE(object);
    auto* panel = object->GetComponent<TimedEventTaskPanel>();
    panel->Desc->SetText("template");
    TimedEventTask task;
    // A default task has no kind to describe, so SetTask must leave the text alone. The marker
    // text "template" makes any overwriting visible.
    panel->SetTask(task);
    EXPECT_EQ(panel->Desc->UiLabel()->Text(), "template");
    task.Type = TimedEventTaskType::BATTLE;
    // The enum's spelling differs from the name expected in the text, so the shown name cannot
    // simply be the enumerator's.
    task.animalToFight = AnimalType::GrisslyBear;
    task.scaledPointValue = 20;
    panel->SetTask(task);
    EXPECT_EQ(panel->Desc->UiLabel()->Text(), "Win a battle against a Grizzly Bear: 20 points");
}

}  // namespace
}  // namespace Kestrune

namespace Kestrune {
namespace {

class EventCountdownTimerTest : public test::EngineFixture {};

TEST_F(EventCountdownTimerTest, RaisesOnceAfterItsGameTimeAndRemovesItsObject) {
    engine::GameObject* object = Create("Countdown");
    auto* timer = object->AddComponent<EventCountdownTimer>();
    timer->SetTime(1.0f);
    int finished = 0;
    auto connection = timer->TimerFinished.Subscribe([&] { ++finished; });
    // The Ref turns false once its object is destroyed. A raw pointer could not be asked that
    // afterwards.
    engine::Ref<engine::GameObject> alive = object;
    // The two runs bracket the one second: 0.95 is just short of it and 0.95 + 0.1 = 1.05 just
    // past, so the checks do not depend on the exact frame.
    RunFor(0.95);
    EXPECT_EQ(finished, 0);
    RunFor(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace Kestrune
