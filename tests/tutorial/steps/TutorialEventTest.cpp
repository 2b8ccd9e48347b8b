/*
 * Tests how a TutorialEvent moves through its frames, what it reports and stores, and how it ends
 * by itself, by a skip or through a fallback. BuildEvent makes a holder, an event and script
 * frames whose manual steps finish when the test says so, which lets most transitions be checked
 * without waiting. The EventLog gathers the reports in order, so a test can compare the whole
 * sequence. Tests that loop over cases call Reset before each BuildEvent, because the fixture's
 * lists are appended to and the preferences carry flags over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TutorialTestSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "platform/PreferenceStores.h"
#include "support/UIFixture.h"
#include "tutorial/steps/ToggleTutorialFrame.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace {

using namespace Kestrune;
using test::ManualStep;
using test::ScriptFrame;

// A key that was not written reads as false, the same as a stored false.
bool Stored(const std::string& key) {
    return platform::Prefs::Second().GetBool(key, false);
}

class TutorialEventTest : public test::UIFixture {
protected:
    TutorialEventTest() { platform::Prefs::ResetInMemory(); }
    ~TutorialEventTest() override { platform::Prefs::ResetInMemory(); }

    // An event "intro" under a holder (prefix "held_"), with a cleanup frame and `frames` script
    // frames "Frame0".."FrameN", each a single manual step unless the test sets its script.
    void BuildEvent(int frames) {
        Build([&] {
            holderObject = Create("Tutorials");
            holder = holderObject->AddComponent<TutorialEventHolder>();
            holder->dataKeyPrefix = "held_";
            event = Create("Intro", holderObject)->AddComponent<TutorialEvent>();
            event->uniqueEventName = "intro";
            cleanup = Create("Cleanup", &event->Owner())->AddComponent<ScriptFrame>();
            event->cleanupFrame = cleanup;
            for (int i = 0; i < frames; ++i) {
                auto* frame =
                    Create("Frame" + std::to_string(i), &event->Owner())->AddComponent<ScriptFrame>();
                auto step = std::make_shared<ManualStep>();
                steps.push_back(step);
                // The step is captured by value, so the script and the steps list share one object
                // and a test can finish the very step that the frame is playing.
                frame->script = [step] { return std::vector<std::shared_ptr<IProcess>>{step}; };
                this->frames.push_back(frame);
                event->tutorialEventFrames.emplace_back(frame);
            }
        });
        // Watching begins before a test can start the event, so the first report is logged too.
        reports.Watch(*event);
    }
    // Destroys the old objects and runs a frame before the pointers and lists are cleared. The
    // holder, event and cleanup pointers are not cleared, so BuildEvent has to follow before they
    // are used again. On the first pass both pointers are null and nothing is destroyed.
    void Reset() {
        if (holderObject) engine.Destroy(holderObject);
        if (skipButton) engine.Destroy(&skipButton->Owner());
        RunFrames(1);
        holderObject = nullptr;
        skipButton = nullptr;
        platform::Prefs::ResetInMemory();
        frames.clear();
        steps.clear();
        reports.lines.clear();
    }
    // Call this after BuildEvent and before the event starts, with a position from 0 to the number
    // of frames. Frames behind the insertion move up by one: with two frames and position 1 the
    // event runs Frame0, Skip, Frame1, so Frame1 has index 2 in the reports but stays frames[1]
    // here.
    ToggleTutorialFrame* AddSkipFrame(int at) {
        auto* frame = Create("Skip", &event->Owner())->AddComponent<ToggleTutorialFrame>();
        skipButton = AddButton("SkipButton", "Skip");
        frame->skipButton = skipButton;
        frame->tutorial = event;
        event->tutorialEventFrames.insert(event->tutorialEventFrames.begin() + at, frame);
        return frame;
    }

    engine::GameObject* holderObject = nullptr;
    TutorialEventHolder* holder = nullptr;
    TutorialEvent* event = nullptr;
    ScriptFrame* cleanup = nullptr;
    std::vector<ScriptFrame*> frames;
    std::vector<std::shared_ptr<ManualStep>> steps;
    engine::ui::Button* skipButton = nullptr;
    test::EventLog reports;
};

TEST_F(TutorialEventTest, AnEventWithoutFramesCompletesAtOnceWritingEveryFlag) {
    BuildEvent(0);
    // With no frames to wait for, the event runs through its cleanup inside this call, so the
    // checks need no frame in between.
    EXPECT_EQ(holder->StartEvent("intro"), event);
    EXPECT_TRUE(Stored("intro_event_isDirty"));
    EXPECT_TRUE(Stored(event->CompletionKey()));
    EXPECT_TRUE(Stored("intro_event_isComplete"));
    EXPECT_TRUE(Stored("held_intro"));
    EXPECT_EQ(cleanup->starts, 1);
    EXPECT_EQ(reports.lines, std::vector<std::string>{"completed"});
    EXPECT_TRUE(holder->GetTutorialCompletionStatus());
    EXPECT_TRUE(holder->CheckIfEventIsDirty("intro"));
    EXPECT_FALSE(holder->CheckIfEventIsDirty("unknown"));
    EXPECT_EQ(holder->StartEvent("unknown"), nullptr);
}

TEST_F(TutorialEventTest, FramesRunInOrderAndAStepsSecondFinishIsIgnored) {
    BuildEvent(2);
    // Frame 0 runs two steps; a second finish of the first must not start the second again.
    auto second = std::make_shared<ManualStep>();
    // Replaces the single step from BuildEvent before the event starts. The captured locals
    // outlive each call of the script, since the whole test runs in this scope.
    frames[0]->script = [&] { return std::vector<std::shared_ptr<IProcess>>{steps[0], second}; };
    event->StartEvent();
    EXPECT_FALSE(holder->GetTutorialCompletionStatus());
    steps[0]->Finish();
    steps[0]->Finish();
    EXPECT_EQ(second->plays, 1);
    second->Finish();
    EXPECT_EQ(event->activeFrameName(), "Frame1");
    steps[1]->Finish();
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"frame 0", "frame 1", "completed"}));
    EXPECT_FALSE(event->forceCompleted());
    // Completion leaves the name of the last frame in place, so the name alone does not tell
    // whether the event is running.
    EXPECT_EQ(event->activeFrameName(), "Frame1");
}

// A skip-button frame ends inside its own start, so the next frame starts inside it.
TEST_F(TutorialEventTest, ASkipButtonFrameNeverReportsItsOwnIndex) {
    struct Case {
        int frames;
        int at;
        std::vector<std::string> expected;
    };
    // In the first case the list is Frame0, Skip, Frame1. Starting Skip at index 1 starts Frame1
    // within it, which reports frame 2; the outer start then reports the index as it now stands, 2
    // again. In the second case Skip is last, so the event completes inside its start and the
    // outer report follows with 2, one past the end.
    const Case cases[] = {
        {2, 1, {"frame 0", "frame 2", "frame 2"}},
        {1, 1, {"frame 0", "completed", "frame 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        Reset();
        BuildEvent(c.frames);
        AddSkipFrame(c.at);
        event->StartEvent();
        // The completion key is written as the skip-button frame starts.
        EXPECT_FALSE(Stored(event->CompletionKey()));
        steps[0]->Finish();
        EXPECT_TRUE(Stored(event->CompletionKey()));
        EXPECT_TRUE(skipButton->Owner().ActiveSelf());
        EXPECT_EQ(reports.lines, c.expected);
    }
}

// Waits on an outside event until it comes or the step is stopped.
class OutsideStep : public IProcess {
public:
    explicit OutsideStep(engine::Event<>& outside) : outside_(outside) {}
    void Play() override {
        connection_ = outside_.Subscribe([this] { RaiseFinished(); });
    }
    // Only drops the subscription and does not raise the finish, so a stopped step cannot move its
    // frame on.
    void ForceFinish() override { connection_.Disconnect(); }

private:
    engine::Event<>& outside_;
    engine::Connection connection_;
};

TEST_F(TutorialEventTest, SkippingAWaitingStepLeavesNothingRunningAndASecondSkipChangesNothing) {
    // The value is both the index of the frame that is waiting when the skip comes and the number
    // of times frame 1 should have started by then.
    for (int waitingFrame : {0, 1}) {
        SCOPED_TRACE(waitingFrame);
        Reset();
        BuildEvent(2);
        AddSkipFrame(0);
        engine::Event<> outside;
        // Frame 0 waits on a game-time timer, frame 1 on an outside event.
        frames[0]->script = [&] {
            return std::vector<std::shared_ptr<IProcess>>{std::make_shared<WaitProcess>(5.0f, frames[0])};
        };
        frames[1]->script = [&] {
            return std::vector<std::shared_ptr<IProcess>>{std::make_shared<OutsideStep>(outside)};
        };
        event->StartEvent();
        // Just over the five-second timer, so frame 0 has ended and frame 1 has subscribed to the
        // outside event.
        if (waitingFrame == 1) RunFor(5.1);
        EXPECT_EQ(outside.SubscriberCount(), waitingFrame == 1 ? 1u : 0u);
        ASSERT_TRUE(TapPath("SkipButton"));
        EXPECT_TRUE(event->forceCompleted());
        EXPECT_EQ(event->activeFrameName(), "Frame" + std::to_string(waitingFrame));
        EXPECT_EQ(reports.lines.back(), "completed");
        EXPECT_EQ(outside.SubscriberCount(), 0u);
        // Everything that a skipped step might still react to is tried after this copy: six
        // seconds outlast the five-second timer, then the outside event and a second skip follow.
        // The log must stay the same.
        const auto reported = reports.lines;
        RunFor(6);
        outside.Raise();
        event->ForceComplete();
        EXPECT_EQ(reports.lines, reported);
        EXPECT_EQ(cleanup->starts, 1);
        EXPECT_EQ(frames[1]->starts, waitingFrame);
    }
}

TEST_F(TutorialEventTest, ARepeatedNameStopsTheRegistration) {
    Build([&] {
        holderObject = Create("Tutorials");
        holder = holderObject->AddComponent<TutorialEventHolder>();
        // Registration stops at the second "first", so the holder keeps one event, and "third" is
        // missing although its own name is unique.
        for (const char* name : {"first", "first", "third"}) {
            auto* e = Create(name, holderObject)->AddComponent<TutorialEvent>();
            e->uniqueEventName = name;
        }
    });
    ASSERT_EQ(holder->Events().size(), 1u);
    EXPECT_EQ(holder->GetTutorialEvent("third"), nullptr);
    EXPECT_FALSE(holder->GetEventCompletionStatus("third"));
    EXPECT_TRUE(log.HasSubstring("\"first\" is used twice"));
}

TEST_F(TutorialEventTest, TheCompletionFlagBelongsToTheActiveScene) {
    engine.RegisterScene("MainScene", [] {});
    engine.RegisterScene("Other", [] {});
    ASSERT_TRUE(engine.LoadScene("MainScene"));
    RunFrames(1);
    BuildEvent(0);
    event->StartEvent();
    EXPECT_EQ(event->CompletionKey(), "MainScene_intro_tutorial_isComplete");
    EXPECT_TRUE(event->IsComplete());
    ASSERT_TRUE(engine.LoadScene("Other"));
    RunFrames(1);
    // Builds an event with the same name in the other scene. The stored key starts with the scene
    // name, so the flag written under MainScene does not count here.
    BuildEvent(0);
    EXPECT_FALSE(event->IsComplete());
}

// Ending frame 1 with true sends the event to its fallback. That frame is not in the list and
// reports index -1, and the step after it is -1 + 1 = 0, so Frame0 starts a second time.
TEST_F(TutorialEventTest, AFallbackFrameOutsideTheListRestartsAtTheFirstFrame) {
    BuildEvent(2);
    auto* fallback = Create("Fallback", &event->Owner())->AddComponent<ScriptFrame>();
    auto fallbackStep = std::make_shared<ManualStep>();
    fallback->script = [&] { return std::vector<std::shared_ptr<IProcess>>{fallbackStep}; };
    frames[1]->fallbackFrame = fallback;
    event->StartEvent();
    steps[0]->Finish();
    frames[1]->EndFrame(true);
    EXPECT_EQ(fallback->starts, 1);
    // The frame's own end stopped its running step.
    EXPECT_EQ(steps[1]->forced, 1);
    fallbackStep->Finish();
    EXPECT_EQ(frames[0]->starts, 2);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"frame 0", "frame 1", "frame -1", "frame 0"}));
}

}  // namespace
