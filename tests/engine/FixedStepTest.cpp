/*
 * Checks how many fixed steps the engine runs for a given amount of game time, and where they fall
 * relative to the frame. The parameterised test measures counts and the fixed clock over a run of
 * frames. The second fixture compares the order of calls, recorded in a list that both fixtures
 * clear because it outlives them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace {

std::vector<std::string> calls;

class PhysicsBody : public engine::Component {
public:
    void OnFixedStep() override {
        ++steps;
        calls.push_back("fixed");
    }
    void OnFrame() override { calls.push_back("frame"); }
    int steps = 0;
};

// One run: this many frames of frameDelta real seconds at the given scale, and the fixed steps
// that should result.
struct FixedCase {
    const char* name;
    float timeScale;
    double frameDelta;
    int frames;
    int steps;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const FixedCase& c, std::ostream* out) {
    *out << c.name;
}

class FixedStepTest : public test::EngineFixture, public ::testing::WithParamInterface<FixedCase> {
protected:
    FixedStepTest() { calls.clear(); }
    ~FixedStepTest() override { calls.clear(); }
};

// Steps of 0.02 s of game time, as many as the frames' game time holds, at most 8 in one frame.
TEST_P(FixedStepTest, StepsFollowGameTime) {
    const FixedCase& c = GetParam();
    auto* body = Create("Body")->AddComponent<PhysicsBody>();
    // The warm-up frame may take steps of its own. The counter is therefore reset and the clock
    // read only afterwards, and the time scale is changed last so that it affects just the
    // measured frames.
    RunFrames(1);  // its first frame
    body->steps = 0;
    const double clockBefore = engine::Time::FixedTime();
    engine::Time::SetTimeScale(c.timeScale);
    RunFrames(c.frames, c.frameDelta);
    EXPECT_EQ(body->steps, c.steps);
    // The fixed clock moves only by whole steps: 50 steps make 1.0 s. In the capped case it gains
    // 8 * 0.02 = 0.16 s, although the frame lasted a full second.
    EXPECT_NEAR(engine::Time::FixedTime() - clockBefore, c.steps * 0.02, 1e-9);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
}

// Sixty frames of 1/60 s hold 1 s of game time, and 1 / 0.02 = 50 steps; at double speed that is 2
// s and 100 steps. A single 1 s frame would also hold 50, but stops at 8.
INSTANTIATE_TEST_SUITE_P(Clocks, FixedStepTest,
                         ::testing::Values(FixedCase{"FiftyASecondAtSixtyFrames", 1, 1.0 / 60, 60, 50},
                                           FixedCase{"OneAFrameAtFiftyFrames", 1, 0.02, 10, 10},
                                           FixedCase{"TwiceAsManyAtDoubleSpeed", 2, 1.0 / 60, 60, 100},
                                           FixedCase{"NoneAtTimeScaleZero", 0, 1.0 / 60, 60, 0},
                                           FixedCase{"ALongFrameTakesAtMostEight", 1, 1.0, 1, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

class FixedStepOrderTest : public test::EngineFixture {
protected:
    FixedStepOrderTest() { calls.clear(); }
    ~FixedStepOrderTest() override { calls.clear(); }
};

TEST_F(FixedStepOrderTest, StepsComeBeforeTheFrameSkipDisabledBodiesAndLetALongFrameGo) {
    auto* body = Create("Body")->AddComponent<PhysicsBody>();
    auto* off = Create("Off")->AddComponent<PhysicsBody>();
    off->SetEnabled(false);
    RunFrames(1, 0.04);  // from its very first frame, after its OnBegin
    // 0.04 s holds two steps of 0.02 s, and both run before the frame call. The disabled body adds
    // nothing to the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "fixed", "frame"}));
    EXPECT_EQ(off->steps, 0);

    // The game time a long frame could not take is not made up for afterwards.
    RunFrames(1, 1.0);
    // The long frame ran its 8 steps and dropped the rest. A backlog would show in the next 0.02 s
    // frame as more than one step.
    body->steps = 0;
    RunFrames(1, 0.02);
    EXPECT_EQ(body->steps, 1);
}

}  // namespace
