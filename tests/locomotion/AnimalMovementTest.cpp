/*
 * Moves wolves through a walking scene and checks speed, acceleration, jumps, stopping, body tilt
 * and flight. Most tests place a wolf, run one frame so that it has started, give an order and
 * then step frames while watching the state. Orders change the state at once or are dropped, while
 * arrival, landing and the return to IDLE come from later frames. Flight adds a request that stays
 * open until the animation confirms it or a timeout drops it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WalkingFixture.h"
#include "engine/navigation/NavMeshAreas.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Terrain.h"
#include "locomotion/FlyingAnimalMovement.h"
#include "platform/RoomTransformView.h"
#include "platform/RoomView.h"

namespace {

using engine::Vector3;
using Kestrune::AnimalMovement;
using State = AnimalMovement::MovementState;

class AnimalMovementTest : public test::WalkingFixture {};

// No top speed is set here, so the default must drive both the agent and the animation.
TEST_F(AnimalMovementTest, TopSpeedNeverSetWalksAtWalkingSpeedAndItsAnimationWalks) {
    AnimalMovement* wolf = Wolf({-10, 0, 0});
    EXPECT_EQ(wolf->TopSpeed(), AnimalMovement::WALK_TOP_SPEED);
    RunFrames(1);
    wolf->MoveToPosition({0, 0, 0});
    EXPECT_EQ(wolf->CurrentState(), State::MOVING);
    float maxVelz = 0;
    // The condition also takes the samples: every check records the highest velz so far, so the
    // peak covers the whole walk.
    const bool idle = RunUntil(
        [&] {
            maxVelz = std::max(maxVelz, std::fabs(wolf->Anim()->GetFloat("velz")));
            return wolf->CurrentState() == State::IDLE;
        },
        8);
    ASSERT_TRUE(idle);
    // Before, an unset top speed held the walk animation at a standstill while the body slid along.
    EXPECT_GT(maxVelz, 0);
    EXPECT_LE(maxVelz, AnimalMovement::WALK_TOP_SPEED);
    EXPECT_EQ(wolf->NavAgent()->Speed(), AnimalMovement::WALK_TOP_SPEED);
    EXPECT_LT(Flat(wolf->OwnerTransform().Position(), {0, 0, 0}), 0.2f);
}

// The requested 15 must not reach the agent, whose speed stays within RUN_TOP_SPEED.
TEST_F(AnimalMovementTest, TopSpeedAboveTenStillCapsTheAgentAtTen) {
    AnimalMovement* wolf = Wolf({-25, 0, 0});
    RunFrames(1);
    wolf->SetTopSpeed(15.0f);
    wolf->MoveToPosition({25, 0, 5});
    float maxAgentSpeed = 0;
    float maxVelz = 0;
    // The frame limit makes a wolf that never arrives fail the IDLE check below instead of hanging
    // the test.
    for (int i = 0; i < 1000 && wolf->CurrentState() != State::IDLE; ++i) {
        RunFrames(1);
        maxAgentSpeed = std::max(maxAgentSpeed, wolf->NavAgent()->Speed());
        maxVelz = std::max(maxVelz, wolf->GetSpeed());
    }
    EXPECT_LE(maxAgentSpeed, AnimalMovement::RUN_TOP_SPEED);
    // Shows that the wolf really came close to the cap; a slow wolf would pass the upper limit
    // without testing it.
    EXPECT_GT(maxAgentSpeed, 9.0f);
    EXPECT_GT(maxVelz, 8.0f);
    EXPECT_EQ(wolf->CurrentState(), State::IDLE);
    EXPECT_LT(Flat(wolf->OwnerTransform().Position(), {25, 0, 5}), 0.2f);
}

// Calls the calculation directly with chosen inputs, so no path or frame timing affects the
// result.
TEST_F(AnimalMovementTest, AccelerationFollowsItsTable) {
    AnimalMovement* wolf = Wolf({0, 0, 0});
    const float dt = 0.1f;
    struct Case {
        const char* name;
        bool hunting, pending;
        float remaining, speed, turn, expected;
    };
    // The rules are tried in order: hunting, arriving, fast or near, wide turn, then the authored
    // value. A rise covers the share dt of the gap, so towards 40 it gives 8 + 32 * 0.1 = 11.2 and
    // towards 20 it gives 9.2. While a path is pending, a remaining 0.9 counts neither as arrived
    // nor as near. A turn is wide strictly between 45 and 90 degrees.
    const Case cases[] = {
        {"hunting keeps the instant acceleration", true, false, 50, 10, 0, 10000},
        {"hunting, even with a path pending", true, true, 50, 1, 60, 10000},
        {"arriving stops on the spot", false, false, 0.9f, 1, 0, 10000},
        {"arriving while a path is pending does not", false, true, 0.9f, 1, 0, 5},
        {"fast rises towards high", false, false, 50, 4.5f, 0, 8 + (40 - 8) * dt},
        {"near rises towards high", false, false, 2.5f, 1, 0, 8 + (40 - 8) * dt},
        {"a speed of exactly 4 is not fast", false, false, 50, 4, 0, 5},
        {"a wide turn rises towards half", false, false, 50, 1, 60, 8 + (20 - 8) * dt},
        {"a turn of 45 is not wide", false, false, 50, 1, 45, 5},
        {"a turn of 90 is not wide", false, false, 50, 1, 90, 5},
        {"otherwise the authored one", false, false, 50, 1, 10, 5},
    };
    for (const Case& c : cases) {
        // The 8 is the acceleration a rise starts from, and the 5 is the authored one that the
        // last rule returns.
        const float result =
            wolf->NextAcceleration({8, 5, c.hunting, c.pending, c.remaining, c.speed, c.turn, dt});
        EXPECT_NEAR(result, c.expected, 1e-3f) << c.name;
    }
}

// The order is dropped and not queued: once the animation ends the wolf is IDLE, not on its way.
TEST_F(AnimalMovementTest, MoveToPositionIsDroppedDuringAnOnTheSpotAnimation) {
    AnimalMovement* wolf = Wolf({0, 0, 0});
    RunFrames(1);
    // The animation is allowed from this state; without that the checks below would say nothing
    // about the dropped order.
    ASSERT_TRUE(wolf->CanDoStationaryAnimation());
    wolf->PerformingStationaryAnim();
    wolf->MoveToPosition({5, 0, 0});
    EXPECT_EQ(wolf->CurrentState(), State::STATIONARY_ANIM);
    EXPECT_FALSE(wolf->NavAgent()->HasPath());
    RunFor(1);
    EXPECT_LT(Flat(wolf->OwnerTransform().Position(), {0, 0, 0}), 1e-3f);
    wolf->StationaryAnimFinished();
    EXPECT_EQ(wolf->CurrentState(), State::IDLE);
    wolf->StationaryAnimFinished();  // only from the on-the-spot state
    EXPECT_EQ(wolf->CurrentState(), State::IDLE);
}

TEST_F(AnimalMovementTest, JumpLinkIsTakenInPhasesAndANewDestinationWaitsForTheLanding) {
    AnimalMovement* wolf = Wolf({14, 0, 4});
    RunFrames(1);
    wolf->SetTopSpeed(Kestrune::MovementSpeed::Walk);
    // The goal lies 1.6 higher than the start, and the way up leads over the jump link.
    wolf->MoveToPosition({14, 1.6f, -6});
    ASSERT_TRUE(RunUntil([&] { return wolf->CurrentState() == State::JUMPING; }, 10));
    EXPECT_TRUE(wolf->Anim()->GetBool("jumping"));
    // The agent must not cross the link by itself, because the movement carries the body through
    // the jump phases.
    EXPECT_FALSE(wolf->NavAgent()->AutoTraverseOffMeshLink());

    // A new goal during the jump changes only where the wolf goes after landing.
    const Vector3 goal(16, 1.6f, -7);
    wolf->MoveToPosition(goal);
    EXPECT_EQ(wolf->CurrentState(), State::JUMPING);
    // Starts with the phase already reached, since the loop below adds a phase only when it
    // differs from the last one.
    std::vector<AnimalMovement::JumpState> phases{wolf->CurrentJumpState()};
    float top = 0;
    while (wolf->CurrentState() == State::JUMPING && engine.Time().gameTime < 20) {
        RunFrames(1);
        top = std::max(top, wolf->OwnerTransform().Position().y);
        // The state is checked again after the frame: the frame that ends the jump has left
        // JUMPING, and its jump state is no longer a phase.
        if (wolf->CurrentState() == State::JUMPING && phases.back() != wolf->CurrentJumpState())
            phases.push_back(wolf->CurrentJumpState());
    }
    EXPECT_EQ(phases, (std::vector{AnimalMovement::JumpState::TAKE_OFF, AnimalMovement::JumpState::IN_AIR,
                                   AnimalMovement::JumpState::LANDING}));
    // The landing height is 1.6, so a straight climb would peak there; the body has to pass 1.9.
    EXPECT_GT(top, 1.6f + 0.3f);  // an arc, not a ramp
    // The wolf goes on without an IDLE in between, because the goal given in the air is still
    // waiting.
    EXPECT_EQ(wolf->CurrentState(), State::MOVING);
    EXPECT_FALSE(wolf->Anim()->GetBool("jumping"));
    EXPECT_FALSE(wolf->NavAgent()->IsOnOffMeshLink());

    ASSERT_TRUE(RunUntil([&] { return wolf->CurrentState() == State::IDLE; }, 10));
    // The first goal is more than 2 units from this one, so ending there would fail the 0.2 limit.
    EXPECT_LT(Flat(wolf->OwnerTransform().Position(), goal), 0.2f);
    EXPECT_NEAR(wolf->OwnerTransform().Position().y, 1.6f, 0.3f);
}

// Stopping clears the velocity at once, but the state and the ReturnedToIdle event follow in the
// next frame. Code that waits for the event must not expect it inside the call.
TEST_F(AnimalMovementTest, StopMovingLeavesOneMoreMovingFrameThenIdles) {
    AnimalMovement* wolf = Wolf({-20, 0, 0});
    RunFrames(1);
    wolf->SetTopSpeed(Kestrune::MovementSpeed::Run);
    int idles = 0;
    auto connection = wolf->ReturnedToIdle.Subscribe([&] { ++idles; });
    wolf->MoveToPosition({20, 0, 0});
    RunFor(1.5);
    // The wolf must be well under way, or the stop would prove nothing.
    ASSERT_GT(wolf->GetSpeed(), 2.0f);

    wolf->StopMoving();
    EXPECT_EQ(wolf->Velocity(), engine::Vector2(0));
    EXPECT_EQ(wolf->CurrentState(), State::MOVING);
    EXPECT_EQ(idles, 0);
    const Vector3 stoppedAt = wolf->OwnerTransform().Position();
    RunFrames(1);
    EXPECT_EQ(wolf->CurrentState(), State::IDLE);
    EXPECT_EQ(idles, 1);
    EXPECT_FALSE(wolf->Anim()->GetBool("moving"));
    RunFor(1);
    // The event marks the change to IDLE and is not repeated while the wolf stays there.
    EXPECT_EQ(idles, 1);
    EXPECT_LT(Flat(wolf->OwnerTransform().Position(), stoppedAt), 0.05f);
}

// A zero vector has no heading to turn to, yet the call still enters MOVING. The wolf must find
// its own way out within a second and report it once.
TEST_F(AnimalMovementTest, ZeroDirectionFacesNowhereAndReturnsToIdle) {
    AnimalMovement* wolf = Wolf({0, 0, 0});
    RunFrames(1);
    int idles = 0;
    auto connection = wolf->ReturnedToIdle.Subscribe([&] { ++idles; });
    wolf->FaceDirection({0, 0, 0});
    EXPECT_EQ(wolf->CurrentState(), State::MOVING);
    ASSERT_TRUE(RunUntil([&] { return wolf->CurrentState() == State::IDLE; }, 1));
    EXPECT_EQ(idles, 1);
}

TEST_F(AnimalMovementTest, BodyOverNothingLevelsOutADegreeAFrame) {
    AnimalMovement* wolf = Wolf({0, 0, 0});
    wolf->OwnerTransform().SetEulerAngles({10, 30, 0});
    RunFrames(1);  // begins from its pose, and takes the first degree
    // One degree from the first frame and four from these leave 10 - 5 = 5.
    RunFrames(4);
    const Vector3 angles = wolf->OwnerTransform().EulerAngles();
    EXPECT_NEAR(angles.x, 5, 0.05f);
    EXPECT_NEAR(angles.y, 30, 0.05f);  // the heading is kept
    // Five frames would be enough; ten show that the levelling stops at zero and does not tip the
    // body the other way.
    RunFrames(10);
    EXPECT_NEAR(wolf->OwnerTransform().EulerAngles().x, 0, 0.05f);
}

// Ground on the "terrain" layer that carries a terrain rising 10 degrees along x: the tilt follows
// the terrain's own normal, not its collider's flat top, and finds the layer named after it started.
TEST_F(AnimalMovementTest, TheTiltReadsATerrainsNormalOnTheGroundLayerNamedWhenItCasts) {
    // Uses the layer that already has the name, or 8 when none has it.
    const int layer =
        engine::LayerMask::NameToLayer("terrain") >= 0 ? engine::LayerMask::NameToLayer("terrain") : 8;
    // Without its name the layer cannot be found, so the wolf starts with no ground to read.
    engine::LayerMask::SetLayerName(layer, "");
    engine::GameObject* ground = Create("Ground");
    ground->SetLayer(layer);
    ground->transform.SetPosition({-10, -0.5f, -10});
    auto* box = ground->AddComponent<engine::BoxCollider>();
    // The box reaches half a unit up and down from the object's height of -0.5, so its flat top
    // lies at 0, right under the wolf.
    box->SetCenter(Vector3(10, 0, 10));
    box->SetSize({20, 1, 20});
    auto* terrain = ground->AddComponent<engine::Terrain>();
    // Over a length of 20 the ground climbs 20 * tan(10 degrees), about 3.53.
    terrain->size = Vector3(20, 20 * std::tan(glm::radians(10.0f)), 20);
    // Three equal rows of 0, 0.5 and 1 make an even plane that rises along x alone, so its normal
    // is the same everywhere.
    ASSERT_TRUE(terrain->SetHeights(3, {0, 0.5f, 1, 0, 0.5f, 1, 0, 0.5f, 1}));
    // A surface that rises along x by tan(10 degrees) per unit has the normal (-tan, 1, 0), scaled
    // to length one.
    const Vector3 slope = glm::normalize(Vector3(-std::tan(glm::radians(10.0f)), 1, 0));
    EXPECT_LT(glm::distance(terrain->GetInterpolatedNormal(0.3f, 0.7f), slope), 1e-5f);

    AnimalMovement* wolf = Wolf({0, 0, 0});
    RunFrames(20);
    EXPECT_LT(glm::distance(wolf->OwnerTransform().Up(), Vector3(0, 1, 0)), 1e-4f) << "no ground layer yet";

    // The wolf is already running, so a layer looked up once at its start would still be unknown
    // and the body would stay upright.
    engine::LayerMask::SetLayerName(layer, "terrain");
    RunFrames(20);
    EXPECT_LT(glm::distance(wolf->OwnerTransform().Up(), slope), 1e-3f);
}

// With the time scale at 0 no time passes in a frame, so there is no movement to work a velocity
// out of; the last one has to stand.
TEST_F(AnimalMovementTest, PausedFrameKeepsTheVelocity) {
    AnimalMovement* wolf = Wolf({-20, 0, 0});
    RunFrames(1);
    wolf->SetTopSpeed(Kestrune::MovementSpeed::Run);
    wolf->MoveToPosition({20, 0, 0});
    RunFor(1);
    const engine::Vector2 before = wolf->Velocity();
    // Makes sure there is a real velocity to keep, as two zeros would compare equal as well.
    ASSERT_GT(before.y, 1.0f);
    engine.SetTimeScale(0);
    RunFrames(3);
    EXPECT_EQ(wolf->Velocity(), before);
    EXPECT_EQ(wolf->CurrentState(), State::MOVING);
}

// Both the movement and its agent must be off, so that neither drives a body another player
// controls.
TEST_F(AnimalMovementTest, BodyOwnedByAnotherPlayerKeepsItsMovementSwitchedOff) {
    AnimalMovement* wolf = nullptr;
    Build([&] {
        engine::GameObject* body = Create("Wolf");
        body->AddComponent<engine::NavMeshAgent>();
        body->AddComponent<platform::RoomView>();  // bound to no client: not ours
        body->AddComponent<platform::RoomTransformView>();
        wolf = body->AddComponent<AnimalMovement>();
    });
    RunFrames(1);
    EXPECT_FALSE(wolf->Enabled());
    EXPECT_FALSE(wolf->NavAgent()->Enabled());
    EXPECT_FALSE(wolf->IsLocal);
}

// A take-off has two steps: the request sets the animation going, and the lift itself is reported
// later. Switching covers both steps and the climb, and blocks further requests until the height
// is reached.
TEST_F(AnimalMovementTest, FlightRequestsAreIgnoredUntilTheHeightChangeEnds) {
    auto* wolf = Wolf<Kestrune::FlyingAnimalMovement>({0, 0, 0});
    wolf->isFlyingAnimal = true;
    RunFrames(1);
    // The take-off state of the wolves' controller may lift off as well, once its behaviour is
    // registered; what counts here is the requests.
    int lifts = 0, landings = 0;
    // One event serves both directions, and its argument tells a lift from a landing.
    auto connection = wolf->OnFlyingStateChanged.Subscribe([&](bool up) { ++(up ? lifts : landings); });
    wolf->SwitchFlyingOnOff();
    EXPECT_TRUE(wolf->Anim()->GetBool("flying"));
    EXPECT_TRUE(wolf->Switching());
    wolf->SwitchFlyingOnOff();  // still switching: nothing
    EXPECT_EQ(lifts, 0);

    // The take-off clip's behaviour lifts the body off once its curve rises, and only once.
    ASSERT_TRUE(RunUntil([&] { return lifts != 0; }, 5));
    EXPECT_EQ(lifts, 1);
    // Flying opens the fly-over area to the agent's paths, and the landing below must close it
    // again.
    EXPECT_TRUE(wolf->NavAgent()->AreaMask() & (1 << engine::NavMeshAreas::kFlyOver));
    ASSERT_TRUE(RunUntil([&] { return !wolf->Switching(); }, 20));
    EXPECT_EQ(lifts, 1);
    // The offset must end exactly on the flight height, while the body may differ slightly.
    EXPECT_EQ(wolf->NavAgent()->BaseOffset(), wolf->flightHeight);
    EXPECT_NEAR(wolf->OwnerTransform().Position().y, wolf->flightHeight, 0.1f);
    EXPECT_FALSE(wolf->Anim()->GetBool("climbingOrDescending"));

    wolf->SwitchFlyingOnOff();
    // Unlike the take-off, a landing is reported inside the request itself, before the body has
    // come down.
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(wolf->NavAgent()->AreaMask() & (1 << engine::NavMeshAreas::kFlyOver));
    ASSERT_TRUE(RunUntil([&] { return !wolf->Switching(); }, 20));
    EXPECT_EQ(wolf->NavAgent()->BaseOffset(), 0);
    EXPECT_NEAR(wolf->OwnerTransform().Position().y, 0, 0.1f);
}

// A take-off the clip never confirms (here: no animator at all) is dropped, so the button works again.
TEST_F(AnimalMovementTest, AnUnconfirmedFlightRequestTimesOutAndTheNextPressIsTaken) {
    Kestrune::FlyingAnimalMovement* wolf = nullptr;
    Build([&] {
        engine::GameObject* body = Create("Pegasus");
        body->AddComponent<engine::NavMeshAgent>();
        wolf = body->AddComponent<Kestrune::FlyingAnimalMovement>();
        wolf->IsLocal = true;
        wolf->isFlyingAnimal = true;
    });
    RunFrames(1);
    wolf->SwitchFlyingOnOff();
    ASSERT_TRUE(wolf->Switching());
    // Checks both sides of the limit: 0.1 seconds before it the request still stands, and 0.2
    // seconds later, 0.1 past it, it is gone.
    RunFor(Kestrune::FlyingAnimalMovement::LIFT_OFF_TIMEOUT - 0.1);
    EXPECT_TRUE(wolf->Switching()) << "a slow take-off clip still has time";
    RunFor(0.2);
    EXPECT_FALSE(wolf->Switching());
    // The dropped request leaves the wolf on the ground; running out of time does not count as a
    // completed take-off.
    EXPECT_FALSE(wolf->Flying());
    EXPECT_TRUE(log.HasSubstring("'Pegasus' did not lift off; the flight request is dropped"));
    wolf->SwitchFlyingOnOff();
    EXPECT_TRUE(wolf->Switching()) << "the next press is a new request";
}

}  // namespace
