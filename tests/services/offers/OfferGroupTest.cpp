/*
 * Drives offer groups through a popup, an offer panel and a button list built from plain widgets,
 * with a mock clock, in-memory preferences and fake services in place of the real ones. A test
 * makes groups with MakeGroup, which also enters them in the controller, then starts or shows them
 * and reads the labels, arrows and buttons that result. The offers share one panel and the groups
 * one popup, so whatever was shown last is what the widgets hold. Delays are checked from both
 * sides, with one look shortly before the expected moment and one shortly after. The later tests
 * put a listener or a keyboard test controller on top of the same scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/MockTimeProvider.h"
#include "core/time/TimeProvider.h"
#include "core/util/DeveloperMode.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/PreferenceStores.h"
#include "services/offers/IOfferEventScreen.h"
#include "services/offers/Offer.h"
#include "services/offers/OfferButtonUI.h"
#include "services/offers/OfferButtonUIParent.h"
#include "services/offers/OfferController.h"
#include "services/offers/OfferEventListener.h"
#include "services/offers/OfferGroup.h"
#include "services/offers/OfferGroupPopup.h"
#include "services/offers/OfferGroupTestController.h"
#include "services/offers/OfferUI.h"
#include "support/UIFixture.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/Supply.h"
#include "wolves/levels/IFeedbackAsker.h"
#include "wolves/levels/PlayerLevelUpPanel.h"

namespace {

using namespace Kestrune;
using Arrow = OfferGroupPopup::NextButton;

class FakeEventScreen : public IOfferEventScreen {
public:
    // Lets a test prove that a draw did not fall through to the event screen.
    int shown = 0;
    bool EventOver() const override { return true; }  // the draw always takes a listed group
    void ShowEventScreen() override { ++shown; }
};

// Stands in for the feedback dialog. A test sets `due` to claim that the dialog is being
// displayed; the finished event exists to satisfy the interface and is not raised here, so nothing
// that waits for it goes on.
class FakeFeedback : public IFeedbackAsker {
public:
    bool due = false;
    bool DisplayFeedbackDialog() override { return due; }
    void AskForFeedback() override {}
    engine::Sink<>& FeedbackFinishedSink() override { return finished_; }

private:
    engine::Event<FakeFeedback> finished_;
};

// Builds the whole offer scene before each test and takes its global registrations down again
// afterwards.
class OfferGroupTest : public test::UIFixture {
protected:
    // Preferences are cleared first, because group states and purchases are saved under names that
    // several tests reuse. The services are registered before Build creates components, so they
    // are in place whenever a component looks them up.
    OfferGroupTest() : clock_(std::make_shared<MockTimeProvider>()) {
        platform::Prefs::ResetInMemory();
        engine::Service<TimeProvider>::Register(clock_);
        engine::Service<IOfferEventScreen>::Register(&events_);
        engine::Service<IFeedbackAsker>::Register(&feedback_);
        // Taken before the two test prefabs are added, so restoring it in the destructor removes
        // them.
        prefabs_ = engine::Prefabs::Snapshot();
        // Term keys end in the group's prefix. Only Group0 has texts here, so a test that checks
        // the heading or description has to use the first group it makes.
        UseTerms(R"({"offerExpiryTimeTerm": "Ends in {TIMEREMAINING}",
                     "Offer_Group_Name_Group0": "Spring sale", "Offer_Group_Desc_Group0": "Chests for less"})");
        // The factory captures this fixture, so it must not stay registered once the fixture is
        // gone.
        engine::Prefabs::Register("TestOfferButton", [this](engine::GameObject* parent) {
            engine::GameObject* object = Create("OfferButton", parent);
            object->AddComponent<OfferButtonUI>();
            return object;
        });
        engine::Prefabs::Register("TestDetails",
                                  [this](engine::GameObject* parent) { return Create("Details", parent); });
        Build([&] {
            engine::GameObject* list = AddWidget("OfferButtons");
            buttons_ = list->AddComponent<OfferButtonUIParent>();
            buttons_->offerButtonGrid = Create("Grid", list)->AddComponent<engine::ui::Grid>();
            engine::GameObject* p = AddWidget("OfferGroupPopup");
            popup_ = p->AddComponent<OfferGroupPopup>();
            popup_->headingLabel =
                AddLabel("Heading", "", p)->Owner().AddComponent<DynamicLocalizedUILabel>();
            popup_->descriptionLabel =
                AddLabel("Desc", "", p)->Owner().AddComponent<DynamicLocalizedUILabel>();
            popup_->timeRemainingLabel =
                AddLabel("Time", "", p)->Owner().AddComponent<DynamicLocalizedUILabel>();
            popup_->leftButton = AddButton("Left", "<", p);
            popup_->rightButton = AddButton("Right", ">", p);
            popup_->closeButton = AddButton("Close", "x", p);
            popup_->bgSprite = AddWidget("Bg", p)->AddComponent<engine::ui::Sprite>();
            popup_->OfferGroupFGDetailPanel = AddWidget("FG", p);
            popup_->OfferGroupBGDetailPanel = AddWidget("BG", p);
            engine::GameObject* panel = AddWidget("Offer", p);
            // One panel serves the offers of every group; MakeGroup hands this pointer to each
            // offer.
            panel_ = panel->AddComponent<OfferUI>();
            panel_->costLabel = AddLabel("Cost", "", panel);
            panel_->previousCostLabel = AddLabel("Previous", "", panel);
            panel_->buyOfferButton = AddButton("Buy", "Buy", panel);
            controller_ = Create("Offers", uiRoot)->AddComponent<OfferController>();
        });
        RunFrames(1);
    }
    // The services hold plain pointers to members of this fixture, so they are unregistered here,
    // in the body, which runs before those members are destroyed.
    ~OfferGroupTest() override {
        engine::Service<IFeedbackAsker>::Unregister(&feedback_);
        engine::Service<IOfferEventScreen>::Unregister(&events_);
        TimeProvider::ResetToDefault();
        engine::Prefabs::Restore(prefabs_);
        platform::Prefs::ResetInMemory();
    }

    // A group of offers costing the given gems; its prefix is "Group" + its number.
    OfferGroup* MakeGroup(std::vector<int> costs) {
        OfferGroup* group = nullptr;
        Build([&] {
            // Numbered from the groups made so far, before this one is added: the first call gives
            // Group0, the second Group1.
            const std::string prefix = "Group" + std::to_string(groups_.size());
            group = Create(prefix, uiRoot)->AddComponent<OfferGroup>();
            group->UNIQUE_OFFER_GROUP_PREFIX = prefix;
            group->buttonTemplate = "TestOfferButton";
            group->offerButtonParent = buttons_;
            group->offerGroupPopup = popup_;
            group->bgDetailsTemplate = "TestDetails";
            group->offerGroupDisplay.BGColor = {0.1f, 0.2f, 0.3f, 1};
            for (int cost : costs) {
                // The cost is part of the offer's name, as in Group0_Offer10. Costs within a group
                // must differ, since the purchase is saved under the name and two equal ones would
                // share it.
                const std::string name = prefix + "_Offer" + std::to_string(cost);
                auto* offer = Create(name, uiRoot)->AddComponent<Offer>();
                offer->offerUI = panel_;
                offer->UNIQUE_OFFER_NAME_TERM = name;
                offer->percentOff = 0.5f;
                offer->cost = cost;
                offer->supply = &gems_;
                group->offers.push_back(offer);
            }
            // StartOfferGroups works from this list, so the order of MakeGroup calls is the order
            // in which groups are listed.
            controller_->offerGroups.push_back(group);
            groups_.push_back(group);
        });
        RunFrames(1);
        return group;
    }

    // What a kind of offer does once its purchase is complete.
    static void Complete(Offer* offer) {
        // The flag is set before the event is raised, so a group that reacts to the event already
        // finds the offer bought and can pass over it.
        offer->SetHasBeenPurchased(true);
        offer->RaiseOfferPurchased();
    }

    // Tells which offer is on the shared panel, as the tests give each offer its own cost.
    std::string Cost() const { return panel_->costLabel->Text(); }
    // Compares both arrows at once, so an arrow that should be hidden fails the check just as a
    // missing one does.
    bool Arrows(bool left, bool right) const {
        return popup_->ArrowShown(Arrow::Left) == left && popup_->ArrowShown(Arrow::Right) == right;
    }
    // A destroyed button can still be among the grid's children for a while, so those marked as
    // being destroyed are left out of the count.
    std::size_t ButtonCount() const {
        std::size_t count = 0;
        for (engine::Transform* child : buttons_->offerButtonGrid->Owner().transform.Children())
            if (!child->Owner().Destroying()) ++count;
        return count;
    }

    // Shared with the service registry, so moving this clock moves the time the groups read.
    std::shared_ptr<MockTimeProvider> clock_;
    FakeEventScreen events_;
    FakeFeedback feedback_;
    // Not given a balance, because these tests finish purchases through Complete and don't pay.
    Supply gems_{"Gems"};
    engine::Prefabs::Registry prefabs_;
    // The scene owns the objects behind this and the following pointers; the fixture only refers
    // to them.
    OfferButtonUIParent* buttons_ = nullptr;
    OfferGroupPopup* popup_ = nullptr;
    OfferUI* panel_ = nullptr;
    OfferController* controller_ = nullptr;
    std::vector<OfferGroup*> groups_;
};

// Walks through three offers with indices 0 to 2, using taps for the normal steps and direct calls
// for the steps beyond an end, where no arrow is shown to tap.
TEST_F(OfferGroupTest, PopupShowsTheGroupAndItsArrowsNeverPagePastAnEnd) {
    OfferGroup* group = MakeGroup({10, 20, 30});
    controller_->StartOfferGroups();
    group->ShowOfferGroup();
    EXPECT_TRUE(popup_->Showing());
    EXPECT_EQ(popup_->headingLabel->UiLabel()->Text(), "Spring sale");
    EXPECT_EQ(popup_->descriptionLabel->UiLabel()->Text(), "Chests for less");
    // The group runs for three days, and a little of that has already gone when the label is
    // written, so it reads 2d 23h 59m and not 3d.
    EXPECT_EQ(popup_->timeRemainingLabel->UiLabel()->Text(), "Ends in 2d 23h 59m ");
    // The colour comes from the group's own display settings in MakeGroup, not from the popup.
    EXPECT_EQ(popup_->bgSprite->color, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    ASSERT_TRUE(popup_->offerGroupBGDetails);
    EXPECT_EQ(Cost(), "10");
    EXPECT_TRUE(Arrows(false, true));

    ASSERT_TRUE(TapPath("OfferGroupPopup/Right"));
    EXPECT_EQ(Cost(), "20");
    EXPECT_TRUE(Arrows(true, true));
    ASSERT_TRUE(TapPath("OfferGroupPopup/Right"));
    EXPECT_EQ(Cost(), "30");
    EXPECT_TRUE(Arrows(true, false));
    group->GoNextOffer();  // past the end: stays
    EXPECT_EQ(group->currentOfferIndex, 2);
    ASSERT_TRUE(TapPath("OfferGroupPopup/Left"));
    EXPECT_EQ(Cost(), "20");
    // From index 1 the first call goes to 0 and the second has to stay there.
    group->GoPreviousOffer();
    group->GoPreviousOffer();
    EXPECT_EQ(group->currentOfferIndex, 0);

    ASSERT_TRUE(TapPath("OfferGroupPopup/Close"));
    EXPECT_FALSE(popup_->Showing());
    EXPECT_FALSE(panel_->Showing());
    EXPECT_FALSE(group->showing);
    // Closing switches the detail object off but keeps it; it goes away when the group ends, as
    // the buying test checks.
    EXPECT_FALSE(popup_->offerGroupBGDetails->ActiveSelf());
}

TEST_F(OfferGroupTest, CountdownLabelIsRefreshedAboutOnceASecond) {
    OfferGroup* group = MakeGroup({10});
    controller_->StartOfferGroups();
    group->ShowOfferGroup();
    EXPECT_TRUE(Arrows(false, false));  // one offer: no arrows
    // The clock jumps a whole day at once, while the label refreshes by running time. At 0.5 s it
    // still shows the old text, and at 0.5 + 0.6 = 1.1 s the refresh has come and one day is gone.
    clock_->AddDays(1);
    RunFor(0.5);
    EXPECT_EQ(popup_->timeRemainingLabel->UiLabel()->Text(), "Ends in 2d 23h 59m ");
    RunFor(0.6);
    EXPECT_EQ(popup_->timeRemainingLabel->UiLabel()->Text(), "Ends in 1d 23h 59m ");
}

// The offers vector keeps its four entries throughout, while currentOfferIndex counts only those
// not yet bought. That is why the test picks offers by their first position, 1, 3, 2 and 0, but
// expects indices in a shrinking list.
TEST_F(OfferGroupTest, BuyingTheMiddleTheLastAndTheOnlyOffer) {
    OfferGroup* group = MakeGroup({10, 20, 30, 40});
    controller_->StartOfferGroups();
    group->ShowOfferGroup();
    group->GoNextOffer();
    // Left are 10, 30 and 40, so index 1 now means 30, with a neighbour on either side.
    Complete(group->offers[1].Get());  // the middle: the following one shows at the same place
    EXPECT_EQ(group->currentOfferIndex, 1);
    EXPECT_EQ(Cost(), "30");
    EXPECT_TRUE(Arrows(true, true));

    group->GoNextOffer();
    // The index was 2, on 40. Left are 10 and 30, so 2 is past the end and drops to 1.
    Complete(group->offers[3].Get());  // the last: steps back to the new last
    EXPECT_EQ(group->currentOfferIndex, 1);
    EXPECT_EQ(Cost(), "30");
    EXPECT_TRUE(Arrows(true, false));

    Complete(group->offers[2].Get());
    EXPECT_EQ(Cost(), "10");
    EXPECT_TRUE(Arrows(false, false));
    Complete(group->offers[0].Get());  // the only one: hidden, and the group ends a second later
    EXPECT_FALSE(panel_->Showing());
    // The panel goes at once, but the group lives on for a second: still active with its button at
    // 0.9 s, finished at 1.1 s.
    RunFor(0.9);
    EXPECT_EQ(group->offerGroupState, OfferGroupState::Active);
    EXPECT_EQ(ButtonCount(), 1u);
    RunFor(0.2);
    EXPECT_EQ(group->offerGroupState, OfferGroupState::Finished);
    EXPECT_EQ(ButtonCount(), 0u);
    EXPECT_FALSE(popup_->Showing());
    // The detail object is gone here, not just switched off as after a tap on Close.
    EXPECT_FALSE(popup_->offerGroupBGDetails);
}

TEST_F(OfferGroupTest, FinishedGroupLeavesThePopupClosed) {
    OfferGroup* group = MakeGroup({10});
    // Stored value 2 means finished. It is written after the group was built, so the refusal shows
    // that the saved state is taken into account at the moment of showing.
    platform::Prefs::Second().SetInt("Group0OfferState", 2);
    group->ShowOfferGroup();
    EXPECT_FALSE(popup_->Showing());
    EXPECT_TRUE(log.HasSubstring("The offer you are trying to show has finished."));
}

TEST_F(OfferGroupTest, AnotherGroupTakingThePopupClosesTheFirst) {
    OfferGroup* first = MakeGroup({10, 20});
    OfferGroup* second = MakeGroup({30});
    controller_->StartOfferGroups();
    first->ShowOfferGroup();
    // Nobody closes the first group by hand. The popup has to release it, or both groups would
    // count as showing and Close would have two owners.
    second->ShowOfferGroup();
    EXPECT_FALSE(first->showing);
    EXPECT_EQ(Cost(), "30");
    ASSERT_TRUE(TapPath("OfferGroupPopup/Close"));
    EXPECT_FALSE(popup_->Showing());
    EXPECT_FALSE(second->showing);
}

// Adds the listener that starts groups and shows offers by itself, so these tests mostly let time
// run and watch the popup.
class OfferEventListenerTest : public OfferGroupTest {
protected:
    // The listener with a level-up popup; `complete` is the main tutorial's state in this scene.
    void MakeListener(bool complete) {
        // Two groups, so that a test can tell the first listed one, costing 10, from the other,
        // costing 20.
        MakeGroup({10});
        MakeGroup({20});
        Build([&] {
            engine::GameObject* levelUp = AddWidget("LevelUp");
            levelUp_ = levelUp->AddComponent<PlayerLevelUpPanel>();
            levelUp_->okButton = AddButton("Ok", "OK", levelUp);
            auto* listener = Create("OfferListener", uiRoot)->AddComponent<OfferEventListener>();
            listener->offerController = controller_;
            listener->playerLevelUpPanel = levelUp_;
            // Copied into the lambda, because the listener may ask long after this method has
            // returned.
            listener->tutorialComplete = [complete] { return complete; };
            // Hands the listener's handler to an event the test can raise. The value it carries
            // tells a skipped tutorial, true, from one played to its end, false.
            listener->tutorialCompleted = [this](std::function<void(bool)> handler) {
                return tutorialDone_.Subscribe(std::move(handler));
            };
        });
        RunFrames(1);
    }

    // Either group may be drawn, and both use this popup, so looking at it is enough.
    bool AnyShowing() const { return popup_->Showing(); }

    engine::Event<bool> tutorialDone_;
    PlayerLevelUpPanel* levelUp_ = nullptr;
};

TEST_F(OfferEventListenerTest, GroupsStartASecondInAndAGroupShowsTwoSecondsLaterWhenTheTutorialIsDone) {
    MakeListener(true);
    RunFor(0.9);
    EXPECT_EQ(ButtonCount(), 0u);
    RunFor(0.2);
    EXPECT_EQ(ButtonCount(), 2u);
    RunFor(1.8);
    EXPECT_FALSE(AnyShowing());
    RunFor(0.3);
    EXPECT_TRUE(AnyShowing());
}

TEST_F(OfferEventListenerTest, AfterASkipTheFirstListedGroupOpensAfterASecond) {
    MakeListener(false);
    RunFor(1.1);
    // Reaches 4.1 s, well past the 3 s at which a finished tutorial would have brought an offer.
    RunFor(3);
    EXPECT_FALSE(AnyShowing());  // a running tutorial gets no offer
    tutorialDone_.Raise(true);
    RunFor(0.9);
    EXPECT_FALSE(AnyShowing());
    RunFor(0.2);
    EXPECT_TRUE(AnyShowing());
    // The cost of 10 belongs to Group0, so this path takes the first listed group and doesn't draw
    // one.
    EXPECT_EQ(Cost(), "10");
}

TEST_F(OfferEventListenerTest, AfterANormalCompletionOnlyALevelUpOkShowsAnOffer) {
    MakeListener(false);
    RunFor(1.1);
    // False reports a normal completion, which must not open anything, unlike the skip in the test
    // before.
    tutorialDone_.Raise(false);
    RunFor(3);
    EXPECT_FALSE(AnyShowing());

    // A level-up at which feedback is asked for brings no offer, and no event screen in its place.
    feedback_.due = true;
    ASSERT_TRUE(TapPath("LevelUp/Ok"));
    RunFor(3);
    EXPECT_FALSE(AnyShowing());
    EXPECT_EQ(events_.shown, 0);

    feedback_.due = false;
    ASSERT_TRUE(TapPath("LevelUp/Ok"));
    // Nothing shows at 1.9 s and an offer does at 2.1 s, so the delay after OK is two seconds.
    RunFor(1.9);
    EXPECT_FALSE(AnyShowing());
    RunFor(0.2);
    EXPECT_TRUE(AnyShowing());
}

TEST_F(OfferGroupTest, SpaceStartsAndShowsTheTestGroupInDeveloperModeOnly) {
    OfferGroup* group = MakeGroup({10});
    // The controller's StartOfferGroups is not called in this test, so the group can become active
    // only through the key press.
    Build([&] {
        Create("OfferTest", uiRoot)->AddComponent<OfferGroupTestController>()->chestOfferGroup = group;
    });
    RunFrames(1);
    engine::ui::KeyInput::Press(engine::ui::Key::Space);
    RunFrames(1);
    EXPECT_EQ(group->offerGroupState, OfferGroupState::Inactive);
    EXPECT_FALSE(popup_->Showing());

    DeveloperMode::SetOn(true);
    // Pressed again, because the first press was already spent on a frame with the mode off.
    engine::ui::KeyInput::Press(engine::ui::Key::Space);
    RunFrames(1);
    // The mode is global, so it is switched off before the checks and doesn't reach later tests.
    DeveloperMode::SetOn(false);
    EXPECT_EQ(group->offerGroupState, OfferGroupState::Active);
    EXPECT_TRUE(popup_->Showing());
}

}  // namespace
