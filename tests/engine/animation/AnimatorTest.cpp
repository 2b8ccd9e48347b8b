/*
 * Runs animators on small controllers written as JSON and checks state changes, clip events,
 * parameters, behaviours and error reports. The fixture registers Recorder and the TestBody
 * controller, then puts an animator on Body, which starts in Idle. Tests set parameters or call
 * Play, run frames of 0.01 s and compare the state name, the normalized time, the handlers'
 * counters, the shared journal or the log. Normalized time counts clip lengths played, so it goes
 * on past 1.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/animation/AnimationStatus.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "support/TempDir.h"

namespace {

using engine::Animator;

// Exists to own an event handler: once its object is destroyed, the handler must not be called
// again.
class Receiver : public engine::Component {};

// Writes what it is told, in order, into a shared journal.
class Recorder : public engine::StateMachineBehaviour {
public:
    // One list for every Recorder, whether the registry made it or a test did, so entries from
    // different states keep their order relative to each other. A function static is built on
    // first use and lives on between tests, which is why the fixture clears it.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    void OnStateEnter(Animator&, const engine::AnimatorStateInfo& s) override {
        Journal().push_back("enter " + s.name);
    }
    void OnStateUpdate(Animator&, const engine::AnimatorStateInfo& s) override {
        Journal().push_back("update " + s.name);
        times.push_back(s.normalizedTime);
    }
    void OnStateExit(Animator&, const engine::AnimatorStateInfo& s) override {
        Journal().push_back("exit " + s.name);
    }
    // Kept per instance, unlike the journal, so one behaviour's updates can be told from those of
    // another on the same state.
    std::vector<float> times;
};

// The controller every test starts from: an idle loop with marks, a one-shot attack on a
// trigger, an exit-time chain, a looping state left at an exit time only when a bool holds.
constexpr const char* kTestController = R"({
  "name": "TestBody",
  "parameters": [
    {"name": "attack", "type": "trigger"},
    {"name": "go", "type": "bool"},
    {"name": "velz", "type": "float", "default": 0},
    {"name": "mode", "type": "int", "default": 0}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": "Body_Idle", "length": 1.0, "loop": true,
     "events": [{"time": 0.0, "function": "LoopStart"}, {"time": 0.5, "function": "Step", "int": 7}],
     "transitions": [{"to": "Attack", "conditions": [{"parameter": "attack", "mode": "if"}]},
                     {"to": "Chain1", "conditions": [{"parameter": "mode", "mode": "equals", "threshold": 1}]},
                     {"to": "Gate", "conditions": [{"parameter": "mode", "mode": "equals", "threshold": 2}]}]},
    {"name": "Attack", "clip": "Body_Attack", "length": 0.5, "behaviours": ["Recorder"],
     "events": [{"time": 0.6, "function": "Hit"}],
     "transitions": [{"to": "Idle", "exitTime": 1.0}]},
    {"name": "Chain1", "clip": "Body_Chain1", "length": 0.3, "behaviours": ["Recorder"],
     "transitions": [{"to": "Chain2", "exitTime": 1.0}]},
    {"name": "Chain2", "clip": "Body_Chain2", "length": 2.0, "behaviours": ["Recorder"]},
    {"name": "Gate", "clip": "Body_Gate", "length": 1.0, "loop": true,
     "transitions": [{"to": "Open", "exitTime": 0.5, "conditions": [{"parameter": "go", "mode": "if"}]}]},
    {"name": "Open", "clip": "Body_Open", "length": 1.0, "speed": 2.0}
  ]
})";

class AnimatorTest : public test::EngineFixture {
protected:
    AnimatorTest() {
        // Both registrations come before AddComponent, because the animator finds its controller
        // by name there and that controller names Recorder in three states.
        engine::StateBehaviourRegistry::Register<Recorder>("Recorder");
        engine::AnimatorControllerLibrary::Register(
            engine::AnimatorController::Parse(nlohmann::json::parse(kTestController), "TestBody"));
        Recorder::Journal().clear();
        body = Create("Body");
        animator = body->AddComponent<Animator>("TestBody");
    }

    // Counts captured lines of whatever kind that contain the text, which lets a test tell a
    // message logged once from one repeated at each step.
    int WarningsContaining(const std::string& text) const {
        int n = 0;
        for (const auto& line : log.Lines())
            if (line.text.find(text) != std::string::npos) ++n;
        return n;
    }

    engine::GameObject* body = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerFiresItsTransitionOnceAndIsConsumed) {
    int hits = 0;
    animator->SetEventHandler("Hit", [&](const engine::AnimationClipEvent&) { ++hits; });
    animator->SetTrigger("attack");
    animator->SetTrigger("attack");  // setting it twice is still one pending trigger
    RunFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    EXPECT_FALSE(animator->GetTrigger("attack"));
    // Attack lasts 0.5 s and returns to Idle at its exit time of 1.0. The 2 s in Idle after that
    // would show a second attack if the repeated SetTrigger had been queued.
    RunFor(0.5);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    RunFor(2.0);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(std::count(Recorder::Journal().begin(), Recorder::Journal().end(), "enter Attack"), 1);
    // The mark of a clip that does not loop fires once per play.
    EXPECT_EQ(hits, 1);

    animator->SetTrigger("attack");
    animator->ResetTrigger("attack");
    RunFrames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ClipEventFiresOncePerPassOfALoopingClip) {
    // The counts follow from the passes played, speed times seconds. At speed 2 for 1.2 s that is
    // 2.4 passes: start marks at 0, 1 and 2 make 3, step marks at 0.5 and 1.5 make 2. At speed 0.5
    // for 2.2 s it is 1.1 passes, giving 2 and 1.
    struct Case {
        float speed;
        double seconds;
        int loopStarts;
        int steps;
    };
    // 1 s loop, marks at 0.0 and 0.5: the start mark is due on entry and at every wrap.
    for (const Case c : {Case{1, 2.9, 3, 3}, Case{1, 0.49, 1, 0}, Case{2, 1.2, 3, 2}, Case{0.5, 2.2, 2, 1}}) {
        SCOPED_TRACE(c.speed);
        // Play restarts the state at 0 for every row, so passes left over from the previous row do
        // not count.
        animator->Play("Idle", 0);
        animator->speed = c.speed;
        int starts = 0, steps = 0, lastInt = 0;
        // Set after Play, yet it counts the mark at 0: that mark fires in the next step, not
        // inside Play. The counters belong to this row alone, so both handlers are set anew before
        // a frame runs.
        animator->SetEventHandler("LoopStart", [&](const engine::AnimationClipEvent&) { ++starts; });
        animator->SetEventHandler("Step", [&](const engine::AnimationClipEvent& e) {
            ++steps;
            lastInt = e.intParameter;
        });
        RunFor(c.seconds);
        EXPECT_EQ(starts, c.loopStarts);
        EXPECT_EQ(steps, c.steps);
        if (c.steps > 0) {
            EXPECT_EQ(lastInt, 7);
        }
    }
}

TEST_F(AnimatorTest, EventOfADestroyedReceiverOrWithNoReceiverLogsOnceAndNothingRuns) {
    auto* other = Create("Other");
    auto* owner = other->AddComponent<Receiver>();
    int calls = 0;
    animator->SetEventHandler(
        "Step", [&](const engine::AnimationClipEvent&) { ++calls; }, owner);
    RunFor(0.6);
    EXPECT_EQ(calls, 1);
    engine.Destroy(other);
    // Marks at 1.5, 2.5 and 3.5 s now find the owner gone. One warning covers all three, and
    // LoopStart, which never had a handler, also gets one for its four passes.
    RunFor(3.0);  // three more passes
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(WarningsContaining("Animation event 'Step' of clip 'Body_Idle' on 'Body' has no receiver."), 1);
    EXPECT_EQ(WarningsContaining("Animation event 'LoopStart'"), 1);
}

TEST_F(AnimatorTest, NormalizedTimePassesOneAtTheClipLength) {
    struct Case {
        const char* state;
        float speed;
        // Clip length divided by state speed times animator speed: Open at 0.5 takes 1 / (2 * 0.5)
        // = 1 s.
        double secondsToOne;
    };
    // Chain2: 2 s clip that does not loop. Open: 1 s clip with a state speed of 2.
    for (const Case c :
         {Case{"Chain2", 1, 2.0}, Case{"Chain2", 4, 0.5}, Case{"Open", 1, 0.5}, Case{"Open", 0.5, 1.0}}) {
        SCOPED_TRACE(c.state);
        animator->Play(c.state, 0);
        animator->speed = c.speed;
        RunFor(c.secondsToOne - 0.01);
        EXPECT_LT(animator->NormalizedTime(), 1.0f);
        RunFrames(1);
        EXPECT_NEAR(animator->NormalizedTime(), 1.0f, 1e-4);
        RunFor(c.secondsToOne);
        // A clip that does not loop keeps counting past its end and stays in its state.
        EXPECT_NEAR(animator->NormalizedTime(), 2.0f, 1e-4);
        EXPECT_EQ(animator->CurrentStateName(), c.state);
    }
    // A looping clip counts its passes in the integer part.
    animator->Play("Idle", 0.25f);
    animator->speed = 1;
    // A start at 0.25 plus 2.5 s of a 1 s clip gives 2.75: two full passes and three quarters of
    // the third.
    RunFor(2.5);
    EXPECT_NEAR(animator->NormalizedTime(), 2.75f, 1e-4);
}

TEST_F(AnimatorTest, ExitTimeTransitionLeavesAtTheClipEnd) {
    animator->SetInteger("mode", 1);
    RunFrames(1);
    ASSERT_EQ(animator->CurrentStateName(), "Chain1");
    animator->SetInteger("mode", 0);
    RunFor(0.29);
    EXPECT_EQ(animator->CurrentStateName(), "Chain1");
    // The 30th frame completes the 0.3 s clip; the exit must happen in that frame, not one later,
    // and Chain2 begins at 0.
    RunFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Chain2");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, LoopingExitTimeWithAConditionWaitsForTheNextPassPoint) {
    animator->SetInteger("mode", 2);
    RunFrames(1);
    ASSERT_EQ(animator->CurrentStateName(), "Gate");
    animator->SetInteger("mode", 0);
    RunFor(0.7);  // past the 0.5 point with "go" false
    animator->SetBool("go", true);
    // Gate stands at about 0.7 when go turns true, and at 1.2 after this. The exit point of a
    // looping state comes round once per pass, at 0.5, 1.5 and so on, so a condition met between
    // two points waits for the later one.
    RunFor(0.5);
    EXPECT_EQ(animator->CurrentStateName(), "Gate");  // holds until 1.5
    RunFor(0.31);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
}

// Parameters that change inside a step (a clip event's handler, a curve) count as much as ones
// set between frames, however long the state sat still before.
TEST_F(AnimatorTest, ParametersChangedDuringAStepStillTakeTheirTransitions) {
    // No call between frames starts either transition: Wait's own mark sets mode, and the curve of
    // Rise writes rise from its clip time.
    engine::AnimatorControllerLibrary::Register(engine::AnimatorController::Parse(nlohmann::json::parse(R"({
      "name": "Settling",
      "parameters": [{"name": "rise", "type": "float"}, {"name": "mode", "type": "int"}],
      "states": [
        {"name": "Wait", "clip": "Body_Wait", "length": 1.0, "loop": true,
         "events": [{"time": 0.5, "function": "Switch"}],
         "transitions": [{"to": "Rise", "conditions": [{"parameter": "mode", "mode": "equals", "threshold": 1}]}]},
        {"name": "Rise", "clip": "Body_Rise", "length": 1.0, "loop": true,
         "curves": [{"parameter": "rise", "keys": [[0, 0], [1, 1]]}],
         "transitions": [{"to": "Done", "conditions": [{"parameter": "rise", "mode": "greater", "threshold": 0.6}]}]},
        {"name": "Done", "clip": "Body_Done", "length": 1.0}
      ]
    })"),
                                                                                  "Settling"));
    Animator* settling = Create("Settling")->AddComponent<Animator>("Settling");
    settling->SetEventHandler("Switch",
                              [&](const engine::AnimationClipEvent&) { settling->SetInteger("mode", 1); });
    RunFor(0.3);
    EXPECT_EQ(settling->CurrentStateName(), "Wait");
    RunFor(0.25);
    EXPECT_EQ(settling->CurrentStateName(), "Rise");
    // Rise began at about 0.5 s, so its linear curve reads near 0.45 after this, below the 0.6
    // needed. The next 0.3 s take it to about 0.75, past the threshold.
    RunFor(0.4);
    EXPECT_EQ(settling->CurrentStateName(), "Rise");
    EXPECT_GT(settling->GetFloat("rise"), 0.2f);
    RunFor(0.3);
    EXPECT_EQ(settling->CurrentStateName(), "Done");
}

TEST_F(AnimatorTest, AClipEventMayHandTheAnimatorAnotherControllerMidStep) {
    // Held by the animator alone, so handing over drops the last owner during the step.
    animator->SetController(engine::AnimatorController::Parse(nlohmann::json::parse(R"({
      "name": "Passing",
      "parameters": [{"name": "mode", "type": "int"}],
      "states": [{"name": "Pass", "clip": "Body_Pass", "length": 1.0, "loop": true,
                  "events": [{"time": 0.5, "function": "Swap"}]}]
    })"),
                                                              "Passing"));
    ASSERT_EQ(animator->CurrentStateName(), "Pass");
    int swaps = 0;
    // The handler replaces the very controller whose event is being delivered, so the step must
    // not go on reading the old one's states after the call returns.
    animator->SetEventHandler("Swap", [&](const engine::AnimationClipEvent&) {
        ++swaps;
        animator->SetController("TestBody");
    });
    RunFor(0.6);
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(animator->ControllerName(), "TestBody");
    // This trigger is declared by TestBody and absent from Passing, so it shows that the
    // parameters were swapped along with the states.
    animator->SetTrigger("attack");
    RunFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
}

TEST_F(AnimatorTest, DampedFloatEasesTowardsItsTargetWithoutOvershoot) {
    float previous = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // The last two arguments are the damp time and the time step. The easing moves on with
        // each call, so no frames have to run: 300 calls of 0.01 s make 3 s.
        animator->SetFloat("velz", 4, 0.4f, 0.01f);
        const float value = animator->GetFloat("velz");
        if (frame == 0) {
            EXPECT_GT(value, 0);
            EXPECT_LT(value, 0.4f);  // one frame of a 0.4 s damp moves a small part of the way
        }
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 4.0f);
        previous = value;
    }
    EXPECT_NEAR(previous, 4.0f, 0.01f);
    // At about the damp time it has covered most of the way, not all of it.
    animator->SetFloat("velz", 0);
    // 40 steps of 0.01 s add up to the 0.4 s damp time; the wide bounds pin down progress, not one
    // exact curve.
    for (int frame = 0; frame < 40; ++frame) animator->SetFloat("velz", 4, 0.4f, 0.01f);
    EXPECT_GT(animator->GetFloat("velz"), 1.5f);
    EXPECT_LT(animator->GetFloat("velz"), 3.5f);
    // With a damp time of 0 the value is set at once, even against the way it was moving.
    animator->SetFloat("velz", -1, 0, 0.01f);
    EXPECT_FLOAT_EQ(animator->GetFloat("velz"), -1);
}

TEST_F(AnimatorTest, BehavioursGetEnterUpdatesAndExitInOrder) {
    auto codeBehaviour = std::make_unique<Recorder>();
    // The animator takes over ownership, so this plain pointer is taken before the move and stays
    // usable while the animator keeps the behaviour.
    Recorder* attached = codeBehaviour.get();
    animator->AddBehaviour("Chain1", std::move(codeBehaviour));
    animator->SetInteger("mode", 1);
    RunFrames(1);
    animator->SetInteger("mode", 0);
    RunFor(0.5);

    // Both Chain1 behaviours (named and attached by code) see every step in the same order.
    std::vector<std::string> chain1;
    for (const auto& line : Recorder::Journal())
        if (line.ends_with("Chain1")) chain1.push_back(line);
    ASSERT_GE(chain1.size(), 4u);
    EXPECT_EQ(chain1.front(), "enter Chain1");
    EXPECT_EQ(chain1[1], "enter Chain1");
    EXPECT_EQ(chain1.back(), "exit Chain1");
    // The 0.3 s clip takes 30 frames of 0.01 s, and two behaviours hear each one. The frame that
    // enters the state gives no update, so the first reads 1/30 and the last 1.0, still before the
    // exit.
    EXPECT_EQ(std::count(chain1.begin(), chain1.end(), "update Chain1"), 2 * 30);
    const auto exit = std::find(Recorder::Journal().begin(), Recorder::Journal().end(), "exit Chain1");
    const auto enter2 = std::find(Recorder::Journal().begin(), Recorder::Journal().end(), "enter Chain2");
    EXPECT_LT(exit, enter2);
    ASSERT_EQ(attached->times.size(), 30u);
    EXPECT_TRUE(std::is_sorted(attached->times.begin(), attached->times.end()));
    EXPECT_NEAR(attached->times.back(), 1.0f, 1e-4);
    EXPECT_NEAR(attached->times.front(), 1.0f / 30, 1e-4);

    // Play leaves and enters at once.
    Recorder::Journal().clear();
    animator->Play("Chain1", 0.5f);
    // No frame has run since Play, so exit and enter were called inside it: one exit from Chain2's
    // behaviour and one enter from each of the two on Chain1.
    ASSERT_EQ(Recorder::Journal().size(), 3u);
    EXPECT_EQ(Recorder::Journal()[0], "exit Chain2");
    EXPECT_EQ(Recorder::Journal()[1], "enter Chain1");
    EXPECT_EQ(animator->GetBehaviours<Recorder>().size(), 4u);  // Attack, Chain1 twice, Chain2
}

TEST_F(AnimatorTest, MissingParameterWarnsOnceAndChangesNothing) {
    animator->SetBool("nope", true);
    animator->SetBool("nope", true);
    animator->SetTrigger("velz");  // a float, not a trigger
    animator->SetFloat("go", 3);   // a bool, not a float
    animator->Play("Nowhere", 0);
    RunFrames(1);
    EXPECT_EQ(WarningsContaining("Animator on 'Body': parameter 'nope' does not exist."), 1);
    EXPECT_TRUE(log.Has("Animator on 'Body': parameter 'velz' is not a trigger."));
    EXPECT_TRUE(log.Has("Animator on 'Body': parameter 'go' is not a float."));
    EXPECT_TRUE(log.Has("Animator on 'Body': state 'Nowhere' not found in controller 'TestBody'."));
    EXPECT_FALSE(animator->GetBool("go"));
    EXPECT_FLOAT_EQ(animator->GetFloat("velz"), 0);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(animator->HasParameter("velz"));
    EXPECT_FALSE(animator->HasParameter("Velz"));
}

TEST_F(AnimatorTest, MissingControllerLeavesTheAnimatorInert) {
    auto* other = Create("Ghost");
    auto* inert = other->AddComponent<Animator>("NoSuchController");
    EXPECT_TRUE(log.Has("animation/NoSuchController.json: animator controller 'NoSuchController' not found"));
    EXPECT_TRUE(inert->IsInert());
    // With no controller there are no parameters or states, so these calls must return without
    // effect; the trigger still gets its warning.
    inert->SetTrigger("attack");
    inert->Play("Idle", 0);
    RunFor(0.5);
    EXPECT_EQ(inert->CurrentStateName(), "");
    EXPECT_FALSE(inert->HasParameter("attack"));
    EXPECT_TRUE(log.Has("Animator on 'Ghost': parameter 'attack' does not exist."));
    // A name that would leave the asset folder is refused before any file is read.
    auto* sneaky = other->AddComponent<Animator>("../animation/Wolf");
    EXPECT_TRUE(sneaky->IsInert());
    EXPECT_TRUE(log.Has("Animator controller name '../animation/Wolf' is not a plain asset name"));
}

TEST_F(AnimatorTest, UnregisteredBehaviourIsReportedOnceUntilTheRegistrationsChange) {
    engine::AnimatorControllerLibrary::Register(engine::AnimatorController::Parse(
        nlohmann::json::parse(
            R"({"name": "Haunted", "states": [{"name": "A", "clip": "c", "length": 1, "behaviours": ["Ghost"]}]})"),
        "Haunted"));
    const std::string warning = "state behaviour 'Ghost' of state 'A' is not registered";
    // Both animators share one controller and miss the same behaviour, so the second adds no line.
    Create("First")->AddComponent<Animator>("Haunted");
    Create("Second")->AddComponent<Animator>("Haunted");
    EXPECT_EQ(WarningsContaining(warning), 1);
    // Registrations put back (as every test's end does): a missing behaviour is news again.
    engine::StateBehaviourRegistry::Restore(engine::StateBehaviourRegistry::Snapshot());
    Create("Third")->AddComponent<Animator>("Haunted");
    EXPECT_EQ(WarningsContaining(warning), 2);
}

TEST(AnimatorControllerTest, MalformedControllerNamesTheFieldAndYieldsNothing) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each row holds one fault, and the expected text gives the source name, then the path to the
    // field with zero-based indexes.
    const Case cases[] = {
        {R"({"name": "X", "states": []})", "X.json: states: must hold at least one state"},
        {R"({"name": "X", "states": [{"name": "A", "clip": "c"}]})",
         "X.json: states[0].length: missing or not a number"},
        {R"({"name": "X", "states": [{"name": "A", "clip": "c", "length": 0}]})",
         "X.json: states[0].length: must be above 0"},
        {R"({"name": "X", "states": [{"name": "A", "clip": "c", "length": 1, "transitions": [{"to": "B", "exitTime": 1}]}]})",
         "X.json: states[0].transitions[0].to: unknown state 'B'"},
        {R"({"name": "X", "parameters": [{"name": "p", "type": "bool"}],
             "states": [{"name": "A", "clip": "c", "length": 1,
                         "transitions": [{"to": "A", "conditions": [{"parameter": "p", "mode": "greater"}]}]}]})",
         "X.json: states[0].transitions[0].conditions[0].mode: 'greater' does not apply to parameter 'p'"},
        {R"({"name": "X", "parameters": [{"name": "p", "type": "colour"}], "states": [{"name": "A", "clip": "c", "length": 1}]})",
         "X.json: parameters[0].type: must be float, int, bool or trigger"},
        {R"({"name": "X", "states": [{"name": "A", "clip": "c", "length": 1, "events": [{"time": 1.5, "function": "F"}]}]})",
         "X.json: states[0].events[0].time: must be from 0 to 1"},
        {R"({"name": "X", "defaultState": "Q", "states": [{"name": "A", "clip": "c", "length": 1}]})",
         "X.json: defaultState: unknown state 'Q'"},
    };
    for (const Case& c : cases) {
        // A fresh capture per row keeps a message from an earlier row from satisfying this one.
        test::LogCapture log;
        EXPECT_EQ(engine::AnimatorController::Parse(nlohmann::json::parse(c.json), "X.json"), nullptr)
            << c.json;
        EXPECT_TRUE(log.Has(c.error)) << c.error;
    }
}

TEST_F(AnimatorTest, MalformedControllerFileIsReportedByFileAndField) {
    const test::TempDir scratch;
    const auto& directory = scratch.Path();
    // Each stream is a temporary that closes at the end of its statement, so the text is written
    // out before the library reads the file.
    std::ofstream(directory / "Truncated.json") << R"({"name": "Truncated", "states": [)";
    std::ofstream(directory / "Renamed.json")
        << R"({"name": "Other", "states": [{"name": "A", "clip": "c", "length": 1}]})";
    std::ofstream(directory / "NoClip.json")
        << R"({"name": "NoClip", "states": [{"name": "A", "length": 1}]})";
    // From here names are looked up as files in the scratch folder, which has to exist until the
    // loads are done.
    engine::AnimatorControllerLibrary::SetDirectory(directory);
    for (const char* name : {"Truncated", "Renamed", "NoClip"})
        EXPECT_TRUE(body->AddComponent<Animator>(name)->IsInert()) << name;
    EXPECT_TRUE(log.Has("animation/Truncated.json: not valid JSON"));
    EXPECT_TRUE(log.Has("animation/Renamed.json: name: 'Other' does not match the file name"));
    EXPECT_TRUE(log.Has("animation/NoClip.json: states[0].clip: missing or not a text"));
}

TEST_F(AnimatorTest, StatusLinesNameEachActiveAnimatorWithItsState) {
    animator->Play("Chain2", 0);
    RunFor(0.5);
    auto* hidden = Create("Hidden");
    hidden->AddComponent<Animator>("TestBody");
    hidden->SetActive(false);
    const auto lines = engine::AnimationStatusLines(engine);
    ASSERT_EQ(lines.size(), 1u);
    // 0.5 s of the 2 s clip is 0.25. Hidden has an animator too, but its inactive object keeps it
    // off the list.
    EXPECT_EQ(lines[0], "animator Body: Chain2 0.25");
}

}  // namespace
