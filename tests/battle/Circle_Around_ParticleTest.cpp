/*
 * Drives a part that circles another object and compares its position and rotation with angles
 * worked out from the step count. Frames last 0.01 s and physics steps 0.02 s, so two frames make
 * one step. Part() builds the centre and the part, a test sets the fields it needs before it runs
 * frames, and Offset() reads the result relative to the centre.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "EngineFixture.h"
#include "battle/Circle_Around_Particle.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Kestrune {
namespace {

// Lies off the origin, so a turn about the world origin instead of the centre would miss the
// expected offsets.
const engine::Vector3 kCentre{2, 3, 4};

class CircleAroundParticleTest : public test::EngineFixture {
protected:
    // A part one unit out from the centre along x.
    Circle_Around_Particle* Part() {
        engine::GameObject* centre = Create("Centre");
        centre->transform.SetPosition(kCentre);
        engine::GameObject* node = Create("Bolt");
        node->transform.SetPosition(kCentre + engine::Vector3(1, 0, 0));
        auto* part = node->AddComponent<Circle_Around_Particle>();
        part->sphereObject = centre;
        return part;
    }
    static engine::Vector3 Offset(const Circle_Around_Particle& part) {
        return part.Owner().transform.Position() - kCentre;
    }
};

struct TurnCase {
    const char* name;
    int speedMult;
    bool verticalPlane;
    engine::Vector3 axis;
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.name;
}

// The base fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class CircleAroundParticleTurnTest : public CircleAroundParticleTest,
                                     public ::testing::WithParamInterface<TurnCase> {};

// 25 physics steps (half a second): speedMult × 20 × 0.02 degrees each, about the world axis.
TEST_P(CircleAroundParticleTurnTest, EachStepTurnsThePartAboutTheCentre) {
    const TurnCase& c = GetParam();
    Circle_Around_Particle* part = Part();
    part->speedMult = c.speedMult;
    part->vertical_plane = c.verticalPlane;
    RunFrames(50);  // frames of 0.01 s
    // At speedMult 2 this is 2 × 20 × 0.02 × 25 = 20 degrees. That takes (1, 0, 0) to about (0.94,
    // 0, -0.34) around up and to about (0.94, 0.34, 0) around forward.
    const float degrees = static_cast<float>(c.speedMult) * 20 * 0.02f * 25;
    const engine::Quaternion turn = glm::angleAxis(degrees * engine::math::kDeg2Rad, c.axis);
    const engine::Vector3 expected = turn * engine::Vector3(1, 0, 0);
    const engine::Vector3 offset = Offset(*part);
    EXPECT_NEAR(offset.x, expected.x, 1e-4);
    EXPECT_NEAR(offset.y, expected.y, 1e-4);
    EXPECT_NEAR(offset.z, expected.z, 1e-4);
    EXPECT_NEAR(engine::math::Angle(part->Owner().transform.Rotation(), turn), 0, 0.05);  // it turns too
}

INSTANTIATE_TEST_SUITE_P(Planes, CircleAroundParticleTurnTest,
                         ::testing::Values(TurnCase{"AboutUp", 2, false, {0, 1, 0}},
                                           TurnCase{"FasterAboutUp", 5, false, {0, 1, 0}},
                                           TurnCase{"AboutForwardInTheVerticalPlane", 2, true, {0, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CircleAroundParticleTest, ItBobsAboutTheCentresHeightOnTheStepClock) {
    Circle_Around_Particle* part = Part();
    part->up_down_motion = true;
    part->up_down_speed = 1.5f;
    part->up_down_multiply = 0.5f;
    RunFrames(10);  // 5 steps
    // Read after the run, because the height follows the fixed clock; the speed is added to that
    // clock as a phase.
    const float clock = static_cast<float>(engine::Time::FixedTime());
    EXPECT_NEAR(Offset(*part).y, 0.5f * std::cos(1.5f + clock), 1e-5);
    const engine::Vector3 offset = Offset(*part);
    EXPECT_NEAR(offset.x * offset.x + offset.z * offset.z, 1, 1e-4);  // still circling at its radius

    // In the vertical plane it does not bob: the height is the circle's.
    part->vertical_plane = true;
    // Puts the part back at angle zero. One step at a speed of 2 then turns it 2 × 20 × 0.02 = 0.8
    // degrees, so its height is sin(0.8°), about 0.014.
    part->Owner().transform.SetPosition(kCentre + engine::Vector3(1, 0, 0));
    RunFrames(2);
    EXPECT_NEAR(Offset(*part).y, std::sin(0.8f * engine::math::kDeg2Rad), 1e-5);
}

TEST_F(CircleAroundParticleTest, AShockTurnsByWholeSpeedsDrawnFromItsSpread) {
    Circle_Around_Particle* part = Part();
    part->Shock_effect = true;
    std::set<int> speeds;
    RunFrames(2);
    for (int step = 0; step < 60; ++step) {
        const engine::Vector3 before = Offset(*part);
        RunFrames(2);
        const engine::Vector3 after = Offset(*part);
        // About up, a positive turn carries x towards -z.
        const double turned = std::atan2(before.z, before.x) - std::atan2(after.z, after.x);
        // The difference is wrapped to at most half a turn either way. From -179 to 179.8 degrees
        // it reads -358.8, which wraps to 1.2 degrees, a speed of 1.2 / 0.4 = 3.
        const float degrees = static_cast<float>(std::remainder(turned, 2 * M_PI) / engine::math::kDeg2Rad);
        const float speed = degrees / (20 * 0.02f);
        EXPECT_NEAR(speed, std::round(speed), 0.01) << "step " << step;
        speeds.insert(static_cast<int>(std::lround(speed)));
    }
    // [2 - 1.1, 2 + 5]: whole parts 0 to 7, never a fixed one.
    EXPECT_GE(*speeds.begin(), 0);
    EXPECT_LE(*speeds.rbegin(), 7);
    // More than three different values in 60 steps show that the speed is drawn anew during the
    // run, not once at its start.
    EXPECT_GT(speeds.size(), 3u);
}

TEST_F(CircleAroundParticleTest, ItStandsStillAtTimeScaleZeroAndWithoutACentre) {
    Circle_Around_Particle* part = Part();
    part->up_down_motion = true;
    engine::Time::SetTimeScale(0);
    RunFrames(100);
    EXPECT_EQ(Offset(*part), engine::Vector3(1, 0, 0));

    // Time has to run again here; otherwise the second half would pass because of the zero scale
    // and say nothing about the missing centre.
    engine::Time::SetTimeScale(1);
    part->sphereObject = nullptr;
    RunFrames(100);
    EXPECT_EQ(Offset(*part), engine::Vector3(1, 0, 0));
}

}  // namespace
}  // namespace Kestrune
