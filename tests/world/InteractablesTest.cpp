/*
 * Puts a real walking wolf next to the things it can meet in the world and checks what each
 * contact does. The fixture builds the player's wolf and the navigator that commands it; each test
 * then builds its own objects, warps the player into reach where contact is needed, and runs
 * frames so that components notice it. Results are read from the nav agent's destination, from
 * component fields and from events the tests subscribe to.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "locomotion/WalkingFixture.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "world/FollowDestination.h"
#include "world/FollowPlayer.h"
#include "world/InjuredHorse.h"
#include "world/JumpObstacleInteractable.h"
#include "world/MainViewNavigator.h"

namespace {

using engine::Vector3;
using Kestrune::AnimalMovement;
using Kestrune::FollowPlayer;

class InteractablesTest : public test::WalkingFixture {
protected:
    InteractablesTest() {
        // The player starts at x = -10, about 11 units from the bodies that tests place at (-20,
        // 0, 5), so nothing is in reach until a test warps it.
        player = Wolf({-10, 0, 0});
        Build([&] {
            player->Owner().SetTag("Player");
            player->Owner().AddComponent<engine::BoxCollider>();
            navigator = Create("MainCamera")->AddComponent<Kestrune::MainViewNavigator>();
        });
        navigator->SetPlayerHorse(player);
        RunFrames(1);
    }

    // An escort wolf with its place in the escort.
    FollowPlayer* Follower(const Vector3& at, int index) {
        AnimalMovement* body = Wolf(at);
        FollowPlayer* follower = nullptr;
        Build([&] {
            // The animator goes on before FollowPlayer, and the index is set inside the same
            // build, so the follower has its place before the test runs its next frame.
            body->Owner().AddComponent<Kestrune::HorseStationaryAnimator>();
            follower = body->Owner().AddComponent<FollowPlayer>();
            follower->SetFollowerIndex(index);
        });
        return follower;
    }

    Kestrune::MainViewNavigator* navigator = nullptr;
    AnimalMovement* player = nullptr;
};

TEST_F(InteractablesTest, ATappedJumpSendsTheWolfFromTheNearerPointToTheOther) {
    Kestrune::JumpObstacleInteractable* jump = nullptr;
    Kestrune::JumpObstacleInteractable* single = nullptr;
    Build([&] {
        engine::GameObject* obstacle = Create("Jump");
        // The obstacle is moved before its children exist, so moving it cannot carry the points
        // away from the world positions given below.
        obstacle->transform.SetPosition({14, 0.8f, -2});
        Create("Far", obstacle)->transform.SetPosition({14, 1.6f, -4});
        Create("Near", obstacle)->transform.SetPosition({14, 0, -0.5f});
        jump = obstacle->AddComponent<Kestrune::JumpObstacleInteractable>();
        engine::GameObject* lone = Create("Lone");
        lone->transform.SetPosition({-6, 0, 0});
        Create("Point", lone)->transform.SetPosition({-12, 0, 0});
        single = lone->AddComponent<Kestrune::JumpObstacleInteractable>();
    });
    player->WarpTo({10, 0, 0});
    RunFrames(1);
    // From (10, 0, 0) the near point is about 4 units away and the far one about 5.7, so the run
    // starts at the near one and ends at z = -4. The far point was created first, so taking the
    // children in order would give the wrong end.
    jump->OnInteraction();
    EXPECT_LT(Flat(player->NavAgent()->Destination(), {14, 0, -4}), 0.5f) << "over to the far point";
    single->OnInteraction();
    EXPECT_LT(Flat(player->NavAgent()->Destination(), {-6, 0, 0}), 0.5f) << "one point: ends at the obstacle";
}

TEST_F(InteractablesTest, AFollowerIndexOutsideTheEscortIsClampedWithAWarning) {
    EXPECT_EQ(Follower({0, 0, 5}, 7)->FollowerIndex(), 3);
    EXPECT_TRUE(log.HasSubstring("follower index 7 of 'Wolf' is outside 0 to 3; place 3 is taken"));
    EXPECT_EQ(Follower({0, 0, 6}, -2)->FollowerIndex(), 0);
    EXPECT_EQ(Follower({0, 0, 7}, 2)->FollowerIndex(), 2);
}

TEST_F(InteractablesTest, AFollowerTouchedByThePlayerTrotsBehindItInItsPlaceAndStopsAtTheDestination) {
    FollowPlayer* follower = Follower({-20, 0, 5}, 1);
    RunFrames(2);
    EXPECT_FALSE(follower->followTarget) << "out of reach: still waiting";
    player->WarpTo({-20, 0, 3});
    RunFrames(2);
    // Now the player stands 2 units away, where before it was about 11.
    ASSERT_EQ(follower->followTarget.Get(), &player->Owner());
    EXPECT_EQ(follower->horseMover->TopSpeed(), AnimalMovement::RUN_TOP_SPEED);
    // Four behind along the player's forward (+z) and three towards -x, once its howl is over.
    const Vector3 at = player->OwnerTransform().Position();
    EXPECT_LT(glm::length(follower->offsetFromTarget - Vector3(-3, 0, -4)), 1e-4f);
    // The player stands still at about (-20, 0, 3), so place 1 lies near (-23, 0, -1). Up to five
    // seconds are allowed for the howl before the agent gets that goal.
    EXPECT_TRUE(RunUntil(
        [&] { return Flat(follower->horseMover->NavAgent()->Destination(), at + Vector3(-3, 0, -4)) < 0.5f; },
        5));

    Kestrune::FollowDestination* destination = nullptr;
    Build([&] {
        engine::GameObject* end = Create("Destination");
        // Placed on the follower itself, so they touch without any walking.
        end->transform.SetPosition(follower->OwnerTransform().Position());
        end->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        destination = end->AddComponent<Kestrune::FollowDestination>();
    });
    int arrivals = 0;
    auto connection = destination->DestinationReached.Subscribe(
        [&](Kestrune::FollowDestination&, FollowPlayer& who) { arrivals += &who == follower; });
    RunFrames(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(follower->followTarget.Get(), &destination->Owner());
    // On arrival the destination becomes the follow target, and it is let go once the stop delay
    // has passed; the extra 0.1 s steps over the boundary.
    RunFor(FollowPlayer::STOP_DELAY + 0.1);
    EXPECT_FALSE(follower->followTarget);
}

TEST_F(InteractablesTest, AFollowerIgnoresBodiesThatAreNotThePlayersWolf) {
    FollowPlayer* follower = Follower({-20, 0, 5}, 0);
    // Same spot from which the player's wolf sets a follower off, and with a collider too, but
    // without the "Player" tag.
    AnimalMovement* stranger = Wolf({-20, 0, 3});
    Build([&] { stranger->Owner().AddComponent<engine::BoxCollider>(); });
    RunFrames(3);
    EXPECT_FALSE(follower->followTarget);
}

TEST_F(InteractablesTest, AnInjuredWolfStandsOnlyWhenHealedWithThePlayerBesideIt) {
    AnimalMovement* body = Wolf({-20, 0, 5});
    Kestrune::InjuredHorse* injured = nullptr;
    Build([&] {
        body->Owner().AddComponent<Kestrune::HorseStationaryAnimator>();
        injured = body->Owner().AddComponent<Kestrune::InjuredHorse>();
    });
    RunFrames(2);
    EXPECT_EQ(body->Owner().Tag(), "NPC");
    EXPECT_FALSE(body->NavAgent()->Enabled());
    std::vector<bool> heals;
    auto connection = injured->HealedHorse.Subscribe(
        [&](Kestrune::InjuredHorse&, bool nearby) { heals.push_back(nearby); });
    // Healing raises the event both times; its flag tells whether the player was near. This first
    // call comes with the player still about 11 units off, so it reports false.
    injured->Heal();
    player->WarpTo({-20, 0, 3});
    RunFrames(2);
    EXPECT_TRUE(injured->playerIsNearby);
    injured->Heal();
    EXPECT_EQ(heals, (std::vector<bool>{false, true}));
}

}  // namespace
