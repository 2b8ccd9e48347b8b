/*
 * Drives the player's wolf over the booted world to check which ground it may cross as it takes
 * off and lands. PathTo asks the navigation world with the agent's current area mask, so the same
 * goal can give different answers before and after a flight, while Walk really moves the wolf. The
 * flight tests mark the wolf as a flyer, switch flying on, lift off, and then wait for Switching()
 * to end before going on.
 */
#include <gtest/gtest.h>

#include "app/BootFixture.h"
#include "engine/Service.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshAreas.h"
#include "engine/navigation/NavigationWorld.h"
#include "locomotion/FlyingAnimalMovement.h"
#include "world/PlayerSpawner.h"

namespace {

using engine::NavMeshAreas;
using engine::NavMeshPathStatus;
using engine::Vector3;
using Kestrune::AnimalMovement;
using Kestrune::FlyingAnimalMovement;

// The player's wolf as the game builds it, on the shipped world: the lake east of Home is "FlyOver"
// ground, and the rock in Home is reached by a jump link.
class WalkingAreasTest : public test::BootFixture {
protected:
    void SetUp() override {
        Boot();
        ASSERT_TRUE(RunUntilNormal());
        RunFrames(2);
        engine::GameObject* body = engine::Service<Kestrune::PlayerSpawner>::Find()->PlayerHorse();
        ASSERT_TRUE(body);
        wolf = body->GetComponent<FlyingAnimalMovement>();
        agent = body->GetComponent<engine::NavMeshAgent>();
        // GoogleTest skips the test body after a fatal failure in SetUp, so the tests can use both
        // pointers without checking them.
        ASSERT_TRUE(wolf && agent && agent->IsOnNavMesh());
    }
    NavMeshPathStatus PathTo(const Vector3& goal) const {
        return engine::Service<engine::NavigationWorld>::Find()
            ->CalculatePath(wolf->OwnerTransform().Position(), goal, agent->AreaMask())
            .status;
    }
    // True means the wolf went idle within the limit, not that it reached the goal: one that stops
    // short also ends up idle. Callers therefore check its position themselves.
    bool Walk(const Vector3& goal) {
        wolf->SetTopSpeed(Kestrune::MovementSpeed::Run);
        wolf->MoveToPosition(goal);
        return RunUntil([&] { return wolf->CurrentState() == AnimalMovement::MovementState::IDLE; }, 30);
    }
    // Distance on the ground plane with height ignored: (0, 0, 0) and (3, 5, 4) are 5 apart.
    static float Flat(const Vector3& a, const Vector3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    static constexpr Vector3 LAKE{50, 0, 0};
    static constexpr Vector3 ROCK_TOP{10, 1.6f, 10};
    FlyingAnimalMovement* wolf = nullptr;
    engine::NavMeshAgent* agent = nullptr;
};

TEST_F(WalkingAreasTest, AWalkerNeverPathsOverFlyOverGround) {
    EXPECT_EQ(agent->AreaMask(), NavMeshAreas::kWalkerAreas);
    EXPECT_NE(PathTo(LAKE), NavMeshPathStatus::PathComplete);
    // The result is ignored, since the claim is only about where the wolf ends up: less than
    // halfway to the lake point at x = 50.
    Walk(LAKE);
    EXPECT_LT(wolf->OwnerTransform().Position().x, 25.0f) << "it stops at the shore";
}

TEST_F(WalkingAreasTest, LiftOffOpensTheFlyersAreasAndLandingClosesThemAgain) {
    wolf->isFlyingAnimal = true;
    wolf->SwitchFlyingOnOff();
    wolf->LiftOff();
    // No frame has run since LiftOff, so the areas must open within the calls above. Shifts bind
    // tighter than |, so each area index becomes its own bit: 1 | 1 << 3 | 1 << 2 is 13.
    EXPECT_EQ(agent->AreaMask(),
              NavMeshAreas::kWalkerAreas | 1 << NavMeshAreas::kFlyOver | 1 << NavMeshAreas::kJump);
    EXPECT_EQ(PathTo(LAKE), NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(RunUntil([&] { return !wolf->Switching(); }, 20));

    wolf->SwitchFlyingOnOff();
    // Checked before the wait, so the flyer's areas must close as the landing begins, not when it
    // ends.
    EXPECT_EQ(agent->AreaMask(), NavMeshAreas::kWalkerAreas);
    ASSERT_TRUE(RunUntil([&] { return !wolf->Switching(); }, 20));
    EXPECT_NE(PathTo(LAKE), NavMeshPathStatus::PathComplete);
}

TEST_F(WalkingAreasTest, ALandedWingedWolfStillWalksTheGroundLinks) {
    // Kept from before the flight as the goal of the walk back down.
    const Vector3 start = wolf->OwnerTransform().Position();
    EXPECT_EQ(PathTo(ROCK_TOP), NavMeshPathStatus::PathComplete) << "a walker takes the jump link";

    wolf->isFlyingAnimal = true;
    wolf->SwitchFlyingOnOff();
    wolf->LiftOff();
    ASSERT_TRUE(RunUntil([&] { return !wolf->Switching(); }, 20));
    wolf->SwitchFlyingOnOff();
    ASSERT_TRUE(RunUntil([&] { return !wolf->Switching(); }, 20));

    ASSERT_EQ(PathTo(ROCK_TOP), NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(Walk(ROCK_TOP));
    EXPECT_LT(Flat(wolf->OwnerTransform().Position(), ROCK_TOP), 0.3f);
    // Flat ignores height, so this tells the rock's top from the ground at its foot: y must lie
    // between 1.3 and 1.9.
    EXPECT_NEAR(wolf->OwnerTransform().Position().y, ROCK_TOP.y, 0.3f);
    ASSERT_TRUE(Walk(start));
    EXPECT_NEAR(wolf->OwnerTransform().Position().y, 0, 0.3f) << "and back down";
}

// The agent's base offset is in the body's units, as the flight code raises the body.
TEST_F(WalkingAreasTest, AScaledWolfFliesAtItsFlightHeightTimesItsScaleWhileItMoves) {
    const float scale = wolf->OwnerTransform().LossyScale().y;
    // At a scale of 1 the multiplication below would change nothing, and the test could not tell a
    // scaled height from an unscaled one.
    ASSERT_NE(scale, 1.0f) << "the starting cub is smaller than an adult";
    wolf->isFlyingAnimal = true;
    wolf->SwitchFlyingOnOff();
    wolf->LiftOff();
    ASSERT_TRUE(RunUntil([&] { return !wolf->Switching(); }, 20));
    const float height = wolf->flightHeight * scale;
    EXPECT_NEAR(wolf->OwnerTransform().Position().y, height, 0.1f);
    wolf->SetTopSpeed(Kestrune::MovementSpeed::Walk);
    // The offset has no y part, so the goal lies at the height the wolf already flies at.
    wolf->MoveToPosition(wolf->OwnerTransform().Position() + Vector3(-6, 0, 6));
    // Both start at the expected height and are updated after every frame, so even a single
    // frame's dip or jump shows up in the checks below.
    float lowest = height, highest = height;
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames(1);
        lowest = std::min(lowest, wolf->OwnerTransform().Position().y);
        highest = std::max(highest, wolf->OwnerTransform().Position().y);
    }
    EXPECT_NEAR(lowest, height, 0.1f);
    EXPECT_NEAR(highest, height, 0.1f);
}

}  // namespace
