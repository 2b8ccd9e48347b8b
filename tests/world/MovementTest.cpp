/*
 * Drives one movement component against a single card object and checks where the card is, how it
 * is turned and how often the end action has run after a counted number of frames or seconds.
 * Timed moves, timed turns and constant spins all start through that component and advance only
 * while the fixture runs frames, so an expectation has to follow a RunFrames or RunFor call.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "world/Movement.h"

namespace {

using engine::Vector3;
namespace math = engine::math;

class MovementTest : public test::EngineFixture {
protected:
    MovementTest() {
        Build([&] {
            movement = Create("Motions")->AddComponent<Kestrune::Movement>();
            card = Create("Card");
        });
    }
    float TurnedFromStart(const engine::Quaternion& start) const {
        return math::Angle(card->transform.Rotation(), start);
    }

    Kestrune::Movement* movement = nullptr;
    engine::GameObject* card = nullptr;
};

TEST_F(MovementTest, ZeroDurationPlacesTheEndAndRunsTheActionOnTheFirstFrame) {
    int moved = 0, turned = 0;
    movement->StartMove(*card, {0, 0, 0}, {4, 0, 0}, 0, [&] { ++moved; });
    movement->StartRotation(*card, Vector3(0, 0, 0), Vector3(0, 90, 0), 0, [&] { ++turned; });
    RunFrames(1);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(turned, 1);
    EXPECT_NEAR(card->transform.Position().x, 4, 1e-5f);
    EXPECT_NEAR(TurnedFromStart(math::Euler({0, 90, 0})), 0, 0.01f);
}

TEST_F(MovementTest, AMoveShowsTheStartFirstAndEndsAtTheEndPoint) {
    int done = 0;
    movement->StartMove(*card, {0, 0, 0}, {1, 0, 0}, 0.1f, [&] { ++done; });
    RunFrames(1);
    EXPECT_NEAR(card->transform.Position().x, 0, 1e-5f);
    // Five frames cover about half of a 0.1 s move, so a frame is about 0.01 s and the tolerance
    // of 0.11 is just over one frame's step.
    RunFrames(5);
    EXPECT_NEAR(card->transform.Position().x, 0.5f, 0.11f);
    EXPECT_EQ(done, 0);
    RunFrames(7);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(card->transform.Position().x, 1);
}

TEST_F(MovementTest, OneSpinAtTenTimesFortyTakesNineTenthsOfASecondAndEndsAtTheStart) {
    card->transform.SetEulerAngles({0, 30, 0});
    const engine::Quaternion start = card->transform.Rotation();
    int done = 0;
    // Speed 10 times 40 gives 400 degrees a second, so one loop takes 360 / 400 = 0.9 s. The
    // checks bracket that: 0.88 s is too early, 0.91 s is past it.
    movement->StartConstantRotation(*card, {0, 1, 0}, 10, 40, 1, [&] { ++done; });
    RunFor(0.5);
    EXPECT_EQ(done, 0);
    EXPECT_GT(TurnedFromStart(start), 1);
    RunFor(0.38);
    EXPECT_EQ(done, 0);
    RunFor(0.03);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(TurnedFromStart(start), 0, 0.01f);
}

TEST_F(MovementTest, NoLoopsEndsAtOnceAndAPausedGameHoldsTheSpin) {
    int done = 0;
    movement->StartConstantRotation(*card, {0, 1, 0}, 10, 40, 0, [&] { ++done; });
    RunFrames(1);
    EXPECT_EQ(done, 1);

    engine::Time::SetTimeScale(0);
    movement->StartConstantRotation(*card, {0, 1, 0}, 10, 40, 1, [&] { ++done; });
    RunFrames(1);
    const engine::Quaternion paused = card->transform.Rotation();
    // Two unpaused seconds would finish this 0.9 s spin, so done staying at 1 shows that it waits
    // on game time.
    RunFor(2);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(TurnedFromStart(paused), 0, 0.01f);
}

TEST_F(MovementTest, StoppingStopsOnlyTheLastSpinAndKeepsItsRotation) {
    engine::GameObject* other = nullptr;
    Build([&] { other = Create("Other"); });
    int done = 0;
    movement->StartConstantRotation(*other, {0, 1, 0}, 10, 40, 1, [&] { ++done; });
    // Adding 10 instead of 1 lets one counter tell the spins apart: 1 means only the first ended,
    // 11 would mean both.
    movement->StartConstantRotation(*card, {0, 1, 0}, 10, 40, 1, [&] { done += 10; });
    RunFor(0.3);
    movement->StopConstanRotation();
    const engine::Quaternion held = card->transform.Rotation();
    RunFor(1);
    EXPECT_EQ(done, 1);  // the first spin ran out, the stopped one never ends
    EXPECT_NEAR(TurnedFromStart(held), 0, 0.01f);
}

}  // namespace
