/*
 * Loads the animator controllers that come with the game and drives them frame by frame, checking
 * the result against what game code relies on. The first test compares parameter names and types
 * directly on the loaded controllers. The others spawn a body, let it settle, set a bool or
 * trigger, advance simulated time and read the current state name. The waits are tuned to clip
 * lengths, so retiming a clip or transition can fail a test here without any change in code. Names
 * are matched as exact text, including upper and lower case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLibrary.h"

namespace {

using engine::Animator;
using engine::AnimatorParameterType;

class ShippedControllersTest : public test::EngineFixture {
protected:
    // The controller name serves as both the object's name and the controller to load. An inert
    // animator is reported without ending the test, so the pointer is still returned and later
    // checks add their own failures.
    Animator* Spawn(const char* controller) {
        auto* animator = Create(controller)->AddComponent<Animator>(controller);
        EXPECT_FALSE(animator->IsInert()) << controller;
        return animator;
    }
    // Looks through the lines captured by the fixture and fails on error level alone, so a warning
    // during loading does not count.
    bool NoErrors() const {
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error) return false;
        return true;
    }
};

// The type is checked as well as the name, because a parameter can exist under the right name and
// still be of the wrong kind: "hit" has to be a trigger, "moving" a bool.
TEST_F(ShippedControllersTest, EveryControllerCarriesTheParametersTheBodiesSet) {
    struct Case {
        const char* controller;
        std::vector<std::pair<const char*, AnimatorParameterType>> parameters;
    };
    using T = AnimatorParameterType;
    const Case cases[] = {
        {"Wolf",
         {{"hit", T::Trigger},
          {"attack1", T::Trigger},
          {"attack2", T::Trigger},
          {"ranged", T::Trigger},
          {"die", T::Trigger},
          {"BareTeeth", T::Trigger},
          {"AlphaTeeth", T::Trigger},
          {"SubmitOmega", T::Trigger},
          {"celebrate", T::Trigger},
          {"SpawnJump", T::Bool},
          {"flying", T::Bool},
          {"lying_down", T::Bool},
          {"moving", T::Bool},
          {"jumping", T::Bool},
          {"climbingOrDescending", T::Bool},
          {"eat", T::Bool},
          {"battle", T::Bool},
          {"velx", T::Float},
          {"velz", T::Float},
          {"LiftOff", T::Float},
          {"SpeedMod", T::Float},
          {"personality", T::Float},
          {"IdleOffset", T::Float},
          {"HealthPerc", T::Float},
          {"celebrationIndex", T::Float},
          {"randIdle", T::Int}}},
        {"Prey", {{"moving", T::Bool}, {"velx", T::Float}, {"velz", T::Float}, {"die", T::Trigger}}},
        {"FightingAnimal",
         {{"moving", T::Bool},
          {"battle", T::Bool},
          {"velx", T::Float},
          {"velz", T::Float},
          {"IdleOffset", T::Float},
          {"HealthPerc", T::Float},
          {"SpeedMod", T::Float},
          {"randIdle", T::Int},
          {"hit", T::Trigger},
          {"die", T::Trigger},
          {"attack1", T::Trigger},
          {"attack2", T::Trigger},
          {"ranged", T::Trigger}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        const auto controller = engine::AnimatorControllerLibrary::Load(c.controller);
        // A fatal check, since the pointer is used right below. It ends the whole test, so the
        // controllers after the failing one are not examined in that run.
        ASSERT_NE(controller, nullptr);
        for (const auto& [name, type] : c.parameters) {
            const int index = controller->FindParameter(name);
            // A negative index means the name was not found. The check has to stop the test here,
            // because the next line uses the index to read the parameter array.
            ASSERT_GE(index, 0) << name;
            EXPECT_EQ(controller->Parameters()[index].type, type) << name;
        }
    }
    EXPECT_TRUE(NoErrors());
}

TEST_F(ShippedControllersTest, WolfSpawnJumpsOnceThenIdles) {
    Animator* wolf = Spawn("Wolf");
    wolf->SetBool("SpawnJump", true);  // set straight after the body is built
    RunFor(0.1);
    EXPECT_EQ(wolf->CurrentStateName(), "SpawnJump");
    // This brings the total to 1.6 s after the bool was set, by which time the jump must have
    // played out.
    RunFor(1.5);
    EXPECT_EQ(wolf->CurrentStateName(), "Idle");
    RunFor(5.0);
    // Only a return to the jump is ruled out, so the wolf may be in any other state by now.
    EXPECT_NE(wolf->CurrentStateName(), "SpawnJump");  // the bool stays set; the jump does not repeat
}

TEST_F(ShippedControllersTest, WolfLiesDownStaysAndStandsUp) {
    Animator* wolf = Spawn("Wolf");
    // The short run lets the controller leave its starting transition before the bool changes.
    RunFor(0.2);
    wolf->SetBool("lying_down", true);
    // A single frame is enough for the state name to change, which means the transition reacts to
    // the bool at once and does not wait for the idle clip to end.
    RunFrames(1);
    EXPECT_EQ(wolf->CurrentStateName(), "LieDown");
    // Five seconds outlast the lie-down clip, and the wolf must then hold "Lying" for as long as
    // the bool stays true.
    RunFor(5.0);
    EXPECT_EQ(wolf->CurrentStateName(), "Lying");
    wolf->SetBool("lying_down", false);
    RunFrames(1);
    EXPECT_EQ(wolf->CurrentStateName(), "StandUp");
    RunFor(1.0);
    EXPECT_EQ(wolf->CurrentStateName(), "Idle");
}

TEST_F(ShippedControllersTest, WolfEmotesPlayTheirStateFromIdle) {
    // Each trigger gets a wolf of its own, so no state or pending trigger carries over from the
    // previous one.
    for (const char* emote : {"BareTeeth", "AlphaTeeth", "SubmitOmega", "attack2", "ranged"}) {
        SCOPED_TRACE(emote);
        Animator* wolf = Spawn("Wolf");
        RunFor(0.2);
        wolf->SetTrigger(emote);
        RunFrames(1);
        // The teeth and submit triggers share their name with the state they lead to. The two
        // attacks differ by a capital letter, so "attack2" maps to "Attack2" and "ranged" to
        // "Ranged".
        const std::string expected = std::string(emote) == "attack2"  ? "Attack2"
                                     : std::string(emote) == "ranged" ? "Ranged"
                                                                      : emote;
        EXPECT_EQ(wolf->CurrentStateName(), expected);
        RunFor(2.5);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "Idle" and any longer name beginning with it pass.
        EXPECT_EQ(wolf->CurrentStateName().rfind("Idle", 0), 0u);
    }
}

// The ranged clip also plays the close abilities cast with the "ranged" trigger (the rays), so it
// carries both quick-time marks.
TEST_F(ShippedControllersTest, AttackClipsMarkTheQuickTimeFrameThenTheCastFrameOnce) {
    struct Case {
        const char* controller;
        const char* trigger;
        std::vector<std::string> quickTimeMarks;
    };
    const std::vector<std::string> close = {"quick-time 0"};
    const std::vector<std::string> ranged = {"quick-time 1", "quick-time 0"};
    for (const Case& c :
         {Case{"Wolf", "attack2", close}, Case{"Wolf", "ranged", ranged},
          Case{"FightingAnimal", "attack2", close}, Case{"FightingAnimal", "ranged", ranged}}) {
        SCOPED_TRACE(testing::Message() << c.controller << " " << c.trigger);
        Animator* body = Spawn(c.controller);
        // Both handlers append to this one list, which records the order of the two kinds of event
        // relative to each other and not just their number.
        std::vector<std::string> marks;
        body->SetEventHandler("ReachedQuicktimeFrame", [&](const engine::AnimationClipEvent& e) {
            marks.push_back("quick-time " + std::to_string(e.intParameter));
        });
        body->SetEventHandler("CastFrame",
                              [&](const engine::AnimationClipEvent&) { marks.push_back("cast"); });
        RunFor(0.2);
        body->SetTrigger(c.trigger);
        RunFor(3.0);
        // The lists are compared whole, so a missing, repeated or misplaced event fails. For
        // "ranged" the full sequence is quick-time 1, quick-time 0, cast.
        std::vector<std::string> expected = c.quickTimeMarks;
        expected.push_back("cast");
        EXPECT_EQ(marks, expected);
        engine.Destroy(&body->Owner());  // its handlers point at this iteration's list
        RunFrames(1);
    }
}

TEST_F(ShippedControllersTest, DeadWolfStaysDeadWhenHitAgain) {
    Animator* wolf = Spawn("Wolf");
    RunFor(0.2);
    wolf->SetFloat("HealthPerc", 0);
    wolf->SetTrigger("die");
    RunFrames(1);
    EXPECT_EQ(wolf->CurrentStateName(), "Die");
    // The hit arrives while the death state is active. Three seconds leave room for a wrong
    // transition out of it to show up.
    wolf->SetTrigger("hit");
    RunFor(3.0);
    EXPECT_EQ(wolf->CurrentStateName(), "Die");
}

TEST_F(ShippedControllersTest, WolfTakeOffRaisesLiftOffThenFlies) {
    Animator* wolf = Spawn("Wolf");
    RunFor(0.2);
    wolf->SetBool("flying", true);
    RunFrames(1);
    // Fatal because the waits below are measured from the start of the take-off and mean nothing
    // in another state.
    ASSERT_EQ(wolf->CurrentStateName(), "TakeOff");
    RunFor(0.4);
    // The parameter is driven by the animation, not by this test: still exactly 0 about 0.4 s into
    // the take-off, above 0 at about 0.6 s, with the flying state reached by about 1.1 s.
    EXPECT_FLOAT_EQ(wolf->GetFloat("LiftOff"), 0);
    RunFor(0.2);
    EXPECT_GT(wolf->GetFloat("LiftOff"), 0);
    RunFor(0.5);
    EXPECT_EQ(wolf->CurrentStateName(), "Flying");
    bool hasJumpClip = false;
    // Matches part of the name, so a prefix or suffix around "JumpMain" does no harm, and one
    // matching clip is enough.
    for (const auto& clip : wolf->Clips()) hasJumpClip |= clip.name.find("JumpMain") != std::string::npos;
    EXPECT_TRUE(hasJumpClip);
}

}  // namespace
