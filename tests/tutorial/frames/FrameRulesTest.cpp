/*
 * Tests single tutorial frames and the waypoint marker by the rules they keep: when they end, what
 * they lock or freeze, and what a skip gives back. MakeFrame creates a frame and records its ends
 * in a list, the test then fills in the frame's fields and calls StartFrame, and events are raised
 * on the fake hub. An entry of true in that list is an end by fallback, while a normal end and a
 * ForceEnd both give false. The time scale is shared by the whole engine, so a test that lets it
 * drop to 0 has to see it back at 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeTutorialHub.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"
#include "tutorial/frames/ClaimQuestButtonFrame.h"
#include "tutorial/frames/CleanupFrame.h"
#include "tutorial/frames/ClickRabbitFrame.h"
#include "tutorial/frames/ExplodingWaypoint.h"
#include "tutorial/frames/GemPurchaseFrame.h"
#include "tutorial/frames/HuntChaseFrame.h"
#include "tutorial/frames/QuestFrame.h"
#include "ui/framework/PointingArrow.h"
#include "wolves/currencies/Supply.h"

namespace {

using namespace Kestrune;

// Frames on their own, with the game beyond them played by a fake hub.
class FrameRulesTest : public test::EngineFixture {
protected:
    // Records each end of the frame with its fallback flag.
    void Watch(TutorialEventFrame* frame) {
        ended = frame->FrameEnded.Subscribe([this](bool fallback) { ends.push_back(fallback); });
    }
    // Returns the frame unstarted, so that the caller can set its arrow, buttons and supply before
    // StartFrame reads them.
    template <class Frame>
    Frame* MakeFrame(const char* name) {
        Frame* frame = nullptr;
        Build([&] { frame = Create(name)->template AddComponent<Frame>(); });
        Watch(frame);
        return frame;
    }
    PointingArrow* MakeArrow() {
        PointingArrow* arrow = nullptr;
        Build([&] { arrow = Create("Arrow")->AddComponent<PointingArrow>(); });
        return arrow;
    }

    test::FakeTutorialHub hub;
    std::vector<bool> ends;
    // Declared after ends, so it is destroyed first and its handler cannot write to a list that is
    // already gone.
    engine::Connection ended;
};

// The limit itself does not count: 4.99 reaches the marker and 5.0 does not. The wolf stands still
// for three frames, so a marker that reported on every frame inside the range would give 3 instead
// of 1.
TEST_F(FrameRulesTest, AMarkerIsReachedOnlyStrictlyInsideFiveUnitsAndReportsOnce) {
    struct Case {
        float distance;
        bool reached;
    };
    for (const Case& c : {Case{4.99f, true}, Case{5.0f, false}, Case{7.0f, false}}) {
        ExplodingWaypoint* marker = nullptr;
        engine::GameObject* wolf = nullptr;
        Build([&] {
            marker = Create("Marker")->AddComponent<ExplodingWaypoint>();
            wolf = Create("Wolf");
        });
        wolf->transform.SetPosition({0, 0, c.distance});
        marker->Initialize(wolf, 25);
        int reports = 0;
        engine::Connection heard = marker->Reached.Subscribe([&] { ++reports; });
        // A reached marker destroys itself, which would leave the raw pointer dangling; the Ref
        // reads as null instead.
        engine::Ref<ExplodingWaypoint> ref = marker;
        RunFrames(3);
        EXPECT_EQ(reports, c.reached ? 1 : 0) << c.distance;
        EXPECT_EQ(ref.Get() == nullptr, c.reached) << "a reached marker removes itself; " << c.distance;
        // Clears the scene for the next distance. The Ref is asked first, because in the reached
        // case there is no marker left to destroy.
        if (ref.Get()) engine.Destroy(&ref->Owner());
        if (wolf) engine.Destroy(wolf);
        RunFrames(1);
    }
}

TEST_F(FrameRulesTest, AMarkerWithoutATargetWaitsForOne) {
    ExplodingWaypoint* marker = nullptr;
    Build([&] { marker = Create("Marker")->AddComponent<ExplodingWaypoint>(); });
    // A null target is allowed, and the marker simply keeps waiting.
    marker->Initialize(nullptr, 25);
    int reports = 0;
    engine::Connection heard = marker->Reached.Subscribe([&] { ++reports; });
    RunFrames(3);
    EXPECT_EQ(reports, 0);
    engine::GameObject* wolf = nullptr;
    Build([&] { wolf = Create("Wolf"); });
    // The target can be set after Initialize. Neither object was given a position, so the distance
    // is 0 and a single frame is enough for the report.
    marker->target = wolf;
    RunFrames(1);
    EXPECT_EQ(reports, 1);
}

TEST_F(FrameRulesTest, QuestFramesWithNoListedQuestOfTheirKindLogItAndEndSoTheTutorialGoesOn) {
    // The hub lists kind 3 while both frames ask for kind 2, so ProgressQuestButton gives them
    // null. The empty call list shows that they notice this before switching any quest button off,
    // which would otherwise leave the player with dead buttons.
    hub.listedKind = 3;
    auto* go = MakeFrame<QuestFrame>("GoToHunt");
    go->questTypeToEnable = 2;
    auto* claim = MakeFrame<ClaimQuestButtonFrame>("ClaimHunt");
    claim->questTypeToEnable = 2;
    claim->FrameEnded.Subscribe([this](bool fallback) { ends.push_back(fallback); }).Release();
    go->StartFrame();
    claim->StartFrame();
    EXPECT_EQ(ends, (std::vector<bool>{false, false}));
    EXPECT_TRUE(hub.calls.empty()) << "the quest buttons stay as they were";
    EXPECT_TRUE(log.HasSubstring("QuestFrame: the quest log lists no quest of kind 2"));
    EXPECT_TRUE(log.HasSubstring("ClaimQuestButtonFrame: the quest log lists no quest of kind 2"));
}

TEST_F(FrameRulesTest, QuestFrameWaitsForItsKindAndItsSkipGivesTheButtonsBack) {
    engine::ui::Button* shop = nullptr;
    Build([&] {
        hub.questButton = Create("Go");
        shop = Create("Shop")->AddComponent<engine::ui::Button>();
    });
    hub.listedKind = 2;
    PointingArrow* arrow = MakeArrow();
    auto* frame = MakeFrame<QuestFrame>("GoToHunt");
    frame->arrow = arrow;
    frame->questTypeToEnable = 2;
    frame->buttonsToDisable = {shop};
    frame->StartFrame();
    // The order matters: first the quest buttons go off together, then the wanted kind comes back
    // on. The other way round, the general switch would take the wanted one away again.
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"quest buttons 0", "quest kind 2 1"}));
    RunFor(0.3);
    EXPECT_FALSE(shop->Enabled());
    EXPECT_EQ(arrow->Target(), hub.questButton);
    // Going to a quest of kind 0 is logged and otherwise ignored; kind 2, the one the frame was
    // set up with, ends it.
    hub.goingToQuest.Raise(0);
    EXPECT_TRUE(ends.empty()) << "another kind keeps it waiting";
    EXPECT_TRUE(log.Has("Wrong quest type action occured"));
    hub.goingToQuest.Raise(2);
    RunFor(0.3);
    EXPECT_EQ(ends, (std::vector<bool>{false}));

    // Again, skipped while it waits: the quest buttons and the shop work again.
    ends.clear();
    // Emptied so that the last call found below must come from the second run.
    hub.calls.clear();
    frame->StartFrame();
    RunFor(0.3);
    // A skip has to undo what the start did: the quest buttons and the shop come back on and the
    // arrow goes.
    frame->ForceEnd();
    EXPECT_EQ(hub.calls.back(), "quest buttons 1");
    EXPECT_TRUE(shop->Enabled());
    EXPECT_FALSE(arrow->Active());
    EXPECT_EQ(ends, (std::vector<bool>{false}));
}

// The frame listens for the return to Normal just while it runs. A handler left behind would add a
// second entry to ends and so end a lesson that is already over, whether it finished by itself or
// was skipped.
TEST_F(FrameRulesTest, AReturnToNormalEndsTheChaseFrameWithFallbackAndNotOnceItHasEnded) {
    auto* chase = MakeFrame<HuntChaseFrame>("HuntChase");
    chase->StartFrame();
    hub.normal.Raise();
    EXPECT_EQ(ends, (std::vector<bool>{true}));
    hub.normal.Raise();
    EXPECT_EQ(ends, (std::vector<bool>{true})) << "its handler went with the frame";
    EXPECT_FALSE(hub.normal.HasSubscribers());

    // Skipped: a later return to Normal does not end it again either.
    ends.clear();
    chase->StartFrame();
    chase->ForceEnd();
    hub.normal.Raise();
    EXPECT_EQ(ends, (std::vector<bool>{false}));
}

TEST_F(FrameRulesTest, WithNoRabbitTheRabbitFrameWaitsLoggingOnceThenFreezesTimeOverTheRabbit) {
    PointingArrow* arrow = MakeArrow();
    auto* frame = MakeFrame<ClickRabbitFrame>("TapRabbit");
    frame->arrow = arrow;
    frame->StartFrame();
    // One second covers many frames, each without a rabbit, and still a single warning is
    // expected. Time must keep running meanwhile, or the game would stand frozen with nothing to
    // tap.
    RunFor(1);
    EXPECT_FALSE(arrow->Active());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    int warnings = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("no rabbit in the world") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    // The rabbit appears after the start, so the frame has to go on asking the hub instead of
    // asking once.
    Build([&] { hub.rabbit = Create("Rabbit_1"); });
    RunFrames(2);
    EXPECT_TRUE(arrow->Active());
    EXPECT_EQ(arrow->Target(), hub.rabbit);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
    frame->ForceEnd();
    EXPECT_FALSE(arrow->Active());
    // Puts the shared time scale back to 1, so that the next test does not start frozen.
    engine::Time::SetTimeScale(1);
}

// Both directions count: from 20 gems, AddSupply(5) leads to 25 and UseSupply(5) to 15, and each
// ends the frame.
TEST_F(FrameRulesTest, AnyChangeOfTheGemAmountEndsTheGemFrame) {
    for (int change : {+5, -5}) {
        Supply gems("Gems");
        gems.Initialize(20);
        PointingArrow* arrow = MakeArrow();
        auto* frame = MakeFrame<GemPurchaseFrame>("GemPurchase");
        frame->arrow = arrow;
        frame->gemSupply = &gems;
        ends.clear();
        frame->StartFrame();
        // Long enough for the arrow to be throbbing, so the later check that it has stopped means
        // something.
        RunFor(0.6);
        EXPECT_TRUE(arrow->Throbbing());
        if (change > 0)
            gems.AddSupply(change, true);
        else
            gems.UseSupply(-change);
        RunFor(0.5);
        EXPECT_EQ(ends, (std::vector<bool>{false})) << change;
        EXPECT_FALSE(arrow->Throbbing()) << change;
    }
}

// Starts from the state a broken-off lesson could leave, with time frozen and a button disabled.
// No frame is run after StartFrame, so the whole cleanup, its end included, must happen inside
// that call.
TEST_F(FrameRulesTest, TheCleanupGivesBackNormalSpeedTheQuestButtonsAndTheHeldButtons) {
    engine::ui::Button* chest = nullptr;
    Build([&] { chest = Create("ChestButton")->AddComponent<engine::ui::Button>(); });
    chest->SetEnabled(false);
    auto* cleanup = MakeFrame<CleanupFrame>("Cleanup");
    cleanup->buttonsToReEnable = {chest};
    engine::Time::SetTimeScale(0);
    cleanup->StartFrame();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(chest->Enabled());
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"vip 1", "quest buttons 1", "notices off 0"}));
    EXPECT_EQ(ends, (std::vector<bool>{false}));
}

}  // namespace
