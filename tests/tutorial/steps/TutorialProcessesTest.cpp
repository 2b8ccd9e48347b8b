/*
 * Runs short scripts of tutorial steps through a ScriptFrame and judges them by how often the
 * frame ends, which step it has reached and what the time scale reads. Start hands a vector of
 * steps to the frame and starts it at once; after that, time passes through RunFrames and RunFor,
 * and taps come in through Tap. A test that starts several scripts reuses the same frame and the
 * same end counter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TutorialTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/PointerInput.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialProcesses.h"
#include "ui/UITestScene.h"
#include "ui/framework/PointingArrow.h"

namespace {

using namespace Kestrune;
using Script = std::vector<std::shared_ptr<IProcess>>;

class TutorialProcessesTest : public test::UITestScene {
protected:
    TutorialProcessesTest() {
        Build([&] {
            frame = Create("Frame")->AddComponent<test::ScriptFrame>();
            panel = Container("Speech", 2)->AddComponent<TutorialDialogue>();
            arrow = Container("Arrow", 1)->AddComponent<PointingArrow>();
        });
        ended = frame->FrameEnded.Subscribe([this](bool) { ++ends; });
    }
    void Start(Script script) {
        // The frame calls this lambda on each start and takes the returned vector as its steps, so
        // a second Start replaces the script.
        frame->script = [script] { return script; };
        frame->StartFrame();
    }
    void Tap() {
        engine::ui::PointerInput::RecordTap({5000, 5000});
        RunFrames(1);
    }

    test::ScriptFrame* frame = nullptr;
    TutorialDialogue* panel = nullptr;
    PointingArrow* arrow = nullptr;
    engine::Connection ended;
    int ends = 0;
};

TEST_F(TutorialProcessesTest, AScriptOfInstantStepsEndsInsideTheFramesStart) {
    int actions = 0;
    auto action = std::make_shared<PerformActionProcess>([&] { ++actions; });
    Start({std::make_shared<ShowDialogueProcess>(panel, TutorialDialogueData{"Title", "Body", 0}), action,
           std::make_shared<ToggleTimeProcess>(false, nullptr),
           std::make_shared<ToggleTimeProcess>(true, nullptr), std::make_shared<HideDialogueProcess>(panel),
           std::make_shared<HidePointToUIProcess>(arrow)});
    // No frame has run since Start, so a count of 1 means that all six steps finished inside the
    // StartFrame call.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(actions, 1);
    // An action runs at most once.
    action->Play();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(TutorialProcessesTest, OneTapFinishesTwoTapWaitsUnlessADelayStandsBetween) {
    struct Case {
        bool delayBetween;
        int tapsNeeded;
    };
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        SCOPED_TRACE(c.delayBetween);
        ends = 0;
        // Without a delay the second wait begins while the tap that ended the first still counts,
        // so one tap ends both. A HideDialogueProcess that is given the frame takes time, and by
        // then the tap is gone.
        Script script{std::make_shared<WaitForUserInputProcess>(frame)};
        if (c.delayBetween) script.push_back(std::make_shared<HideDialogueProcess>(panel, frame));
        script.push_back(std::make_shared<WaitForUserInputProcess>(frame));
        Start(script);
        RunFrames(3);
        EXPECT_EQ(ends, 0);
        Tap();
        RunFor(0.5);
        EXPECT_EQ(ends, c.tapsNeeded == 1 ? 1 : 0);
        if (c.tapsNeeded == 2) {
            Tap();
            EXPECT_EQ(ends, 1);
        }
    }
}

TEST_F(TutorialProcessesTest, HideDelaysRunInRealTimeWhileAGameTimeWaitStandsStill) {
    Start({std::make_shared<ToggleTimeProcess>(false, nullptr),
           std::make_shared<HideDialogueProcess>(panel, frame),
           std::make_shared<HidePointToUIProcess>(arrow, frame), std::make_shared<WaitProcess>(0.1f, frame)});
    // The time step without a frame is done at once, so the script already stands at index 1. The
    // two hide delays then run out although the time scale is 0.
    EXPECT_EQ(frame->CurrentProcessIndex(), 1);
    RunFor(0.26);
    EXPECT_EQ(frame->CurrentProcessIndex(), 2);
    RunFor(0.5);
    EXPECT_EQ(frame->CurrentProcessIndex(), 3);
    // The 0.1 s wait counts scaled time: two seconds at scale 0 add nothing to it, and 0.15 s at
    // scale 1 complete it.
    RunFor(2);
    EXPECT_EQ(ends, 0);
    engine::Time::SetTimeScale(1);
    RunFor(0.15);
    EXPECT_EQ(ends, 1);
}

// A time glide cut short by a skip or by the frame's own fallback end leaves normal speed.
TEST_F(TutorialProcessesTest, AGlideCutShortLeavesNormalSpeed) {
    test::ScriptFrame* fallback = Create("Fallback")->AddComponent<test::ScriptFrame>();
    frame->fallbackFrame = fallback;
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip);
        Start({std::make_shared<ToggleTimeProcess>(false, frame), std::make_shared<WaitProcess>(1, frame)});
        RunFor(0.5);
        EXPECT_NEAR(engine::Time::TimeScale(), 0.5f, 0.02f);
        if (skip)
            frame->ForceEnd();
        else
            frame->EndFrame(true);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        // One more second shows that nothing of the abandoned glide goes on writing to the scale.
        RunFor(1);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }
    // The glide that runs to its end lands exactly on its target.
    Start({std::make_shared<ToggleTimeProcess>(false, frame),
           std::make_shared<WaitForUserInputProcess>(frame)});
    RunFor(1.1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    engine::Time::SetTimeScale(1);
}

TEST_F(TutorialProcessesTest, AGroupSwitchedOffStaysHiddenWhenItsParentShows) {
    engine::GameObject* parent = Container("Parent", 0);
    engine::GameObject* groupObject = Container("Group", 2, parent);
    auto* group = groupObject->AddComponent<UIParent>();
    Start({std::make_shared<ToggleUIParentProcess>(group, true)});
    EXPECT_TRUE(group->Showing());
    Start({std::make_shared<ToggleUIParentProcess>(std::vector<UIParent*>{group}, false)});
    EXPECT_FALSE(group->Showing());
    EXPECT_FALSE(group->CanShow());
    // Showing the parent's children would bring the group back with them, but CanShow is false and
    // keeps it hidden until a toggle with true.
    framework->MoveInChildren(parent, 0);
    RunFor(1);
    EXPECT_FALSE(group->Showing());
    Start({std::make_shared<ToggleUIParentProcess>(group, true)});
    EXPECT_TRUE(group->Showing());
}

}  // namespace
