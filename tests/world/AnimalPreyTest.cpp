/*
 * Checks how a creature notices the wolf, picks an escape point, flees, is hunted and dies. The
 * fixture starts the main scene and offers two tools: one builds a motionless creature on a small
 * route of its own, the other warps the wolf and runs a frame so that states can react. The
 * distance and bearing tests use such built creatures at exact positions, while the last two take
 * rabbits from the scene's PreyMonitor and follow them through events and elapsed time until they
 * are removed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/FloatingText.h"
#include "game/MainSceneFixture.h"
#include "locomotion/AnimalMovement.h"
#include "qte/QTEAssetLibrary.h"
#include "ui/widgets/FloatingDamageOverlay.h"
#include "world/AnimalPrey.h"
#include "world/AreaPreyActivityController.h"
#include "world/PatrolArea.h"
#include "world/PlayerSpawner.h"
#include "world/PreyActivityRoute.h"
#include "world/PreyMonitor.h"

namespace {

using namespace Kestrune;
using engine::Vector3;

// Creatures in the main scene, next to the player's wolf.
class AnimalPreyTest : public test::MainSceneFixture {
protected:
    AnimalPreyTest() {
        // The templates take their quick-time lists from the assets, as the game loads them at start.
        EXPECT_TRUE(QTE::QTEAssetLibrary::LoadAll());
        // The scene has to be running before the wolf is fetched, because PutWolfAt dereferences
        // it without a check.
        EXPECT_TRUE(StartMainScene());
        wolf = engine::Service<PlayerSpawner>::Find()->PlayerHorse();
    }

    // The frame after the warp lets creatures react to the new distance, so a caller can check
    // their state as soon as this returns.
    void PutWolfAt(const Vector3& at) {
        wolf->GetComponent<AnimalMovement>()->WarpTo(at);
        RunFrames(1);
    }

    // A creature standing still at `at`, facing +z, on a route of its own with the given escape points.
    AnimalPrey* StandingCreature(const Vector3& at, const std::vector<Vector3>& escapes) {
        AnimalPrey* prey = nullptr;
        Build([&] {
            engine::GameObject* route = Create("TestRoute");
            auto* patrol = route->AddComponent<PatrolArea>();
            engine::GameObject* waypoint = Create("Waypoint", route);
            waypoint->transform.SetPosition(at);
            patrol->waypoints.emplace_back(waypoint);
            auto* activity = route->AddComponent<PreyActivityRoute>();
            for (const Vector3& point : escapes) {
                engine::GameObject* escape = Create("Escape", route);
                escape->transform.SetPosition(point);
                activity->viableEscapePoints.emplace_back(escape);
            }
            engine::GameObject* body = Create("Creature");
            body->transform.SetPosition(at);
            prey = body->AddComponent<AnimalPrey>();
            prey->canBeScared = true;
            routeOf = activity;
        });
        // Done after Build has returned. routeOf carries the route out of the lambda, so a test
        // can compare the chosen escape with viableEscapePoints by index.
        prey->AssignActivityRoute(routeOf);
        return prey;
    }

    engine::GameObject* wolf = nullptr;
    // Belongs to the creature built last; the next StandingCreature call overwrites it.
    PreyActivityRoute* routeOf = nullptr;
};

TEST_F(AnimalPreyTest, GetRandomUnusedValueNeverRepeatsThePreviousOne) {
    // The upper bound is exclusive: from 3 to 4 the one candidate is 3. From 0 to 2 the candidates
    // are 0 and 1, and with 0 as the previous value 1 remains. The loop repeats because the pick
    // is random.
    EXPECT_EQ(AnimalPrey::GetRandomUnusedValue(5, 3, 4), 3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(AnimalPrey::GetRandomUnusedValue(0, 0, 2), 1);
}

TEST_F(AnimalPreyTest, AWolfJustInsideTheFleeDistanceScaresOnceAndOneOnTheLineDoesNot) {
    const Vector3 at{0, 0, -12};
    AnimalPrey* prey = StandingCreature(at, {{0, 0, -20}});
    // The limit is a squared distance of 40, about 6.325 units. This puts the wolf a thousandth
    // beyond it, and the next position, sqrt(39.9) or about 6.317, falls just inside.
    PutWolfAt(at + Vector3(std::sqrt(40.0f) + 0.001f, 0, 0));
    RunFrames(3);
    EXPECT_EQ(prey->CurrentPreyState(), PreyState::PATROLLING);  // a new creature patrols at once

    PutWolfAt(at + Vector3(std::sqrt(39.9f), 0, 0));
    EXPECT_EQ(prey->CurrentPreyState(), PreyState::FLEEING);
    ASSERT_TRUE(prey->CurrentEscapePoint());
    // Fear decides whether a flight starts; clearing the flag does not undo one already begun.
    prey->canBeScared = false;
    EXPECT_EQ(prey->CurrentPreyState(), PreyState::FLEEING);
}

TEST_F(AnimalPreyTest, TheEscapePointFarthestInBearingFromTheWolfWinsAndTiesGoToTheFirst) {
    struct Case {
        std::vector<Vector3> escapes;
        int chosen;
    };
    // The wolf will stand at z = -6, so +z is its bearing from the creature. An escape at x = 5 or
    // -5 lies 90 degrees off, and one at z = -17 lies 180 degrees off. The second case therefore
    // picks index 1, and the first, a tie, picks index 0.
    const Vector3 at{0, 0, -12};
    const Case cases[] = {
        {{{5, 0, -12}, {-5, 0, -12}}, 0},  // both at 90 degrees from the wolf ahead
        {{{5, 0, -12}, {0, 0, -17}}, 1},   // behind beats beside
        {{{0, 0, -17}, {5, 0, -12}, {-5, 0, -12}}, 0},
    };
    for (const Case& c : cases) {
        AnimalPrey* prey = StandingCreature(at, c.escapes);
        PutWolfAt(at + Vector3(0, 0, 6));  // straight ahead, inside the flee distance
        ASSERT_EQ(prey->CurrentPreyState(), PreyState::FLEEING);
        EXPECT_EQ(prey->CurrentEscapePoint(), routeOf->viableEscapePoints[c.chosen].Get()) << c.chosen;
        // The next case builds at the same spot, so the old creature goes and the wolf moves 22
        // units off, well outside the flee distance, before that happens.
        engine::Destroy(&prey->Owner());
        PutWolfAt({0, 0, 10});
    }
}

TEST_F(AnimalPreyTest, AHomeRabbitFleesShowsItsWarningAndEscapesBeforeItIsRemoved) {
    auto* monitor = engine.FindObjectOfType<PreyMonitor>();
    std::vector<AnimalPrey*> rabbits = monitor->Preys();
    ASSERT_FALSE(rabbits.empty());
    AnimalPrey* rabbit = rabbits.front();
    EXPECT_EQ(rabbit->preyType, PreyType::Rabbit);
    EXPECT_EQ(rabbit->MinMeat, 50);
    EXPECT_EQ(rabbit->MaxMeat, 100);
    ASSERT_TRUE(rabbit->QuickTimeEvent);

    bool escaped = false;
    bool existedThen = false;
    auto c = rabbit->Escaped.Subscribe([&](AnimalPrey& sender, const AnimalPreyEventArgs& args) {
        escaped = true;
        existedThen =
            args.animalPrey.Get() == &sender && args.preyActivityRoute.Get() == rabbit->ActivityRoute();
    });
    // Turns false once the creature is gone, which makes it the thing to test after the removal;
    // the raw pointer must not be used by then.
    engine::Ref<AnimalPrey> held(rabbit);
    rabbit->StartFleeing();
    // No frame has run yet, so StartFleeing itself must have put up the warning.
    ASSERT_TRUE(rabbit->DamageOverlay()->ht);
    ASSERT_EQ(rabbit->DamageOverlay()->ht->Entries().size(), 1u);
    EXPECT_EQ(rabbit->DamageOverlay()->ht->Entries()[0].text, "!");
    RunFrames(1);
    EXPECT_FALSE(rabbit->Overlay());  // a fleeing creature can no longer be tapped
    ASSERT_TRUE(RunUntil([&] { return escaped; }, 30));
    EXPECT_TRUE(existedThen);
    EXPECT_TRUE(held);
    RunFor(4.1);
    EXPECT_FALSE(held);
}

TEST_F(AnimalPreyTest, AHuntedCreatureWarnsNearItsEscapePointAndAKilledOneDies) {
    auto* monitor = engine.FindObjectOfType<PreyMonitor>();
    std::vector<AnimalPrey*> rabbits = monitor->Preys();
    ASSERT_GE(rabbits.size(), 2u);
    AnimalPrey* hunted = rabbits[0];
    int warned = 0;
    auto w = hunted->ApproachingEscape.Subscribe([&](AnimalPrey&, const AnimalPreyEventArgs&) { ++warned; });
    hunted->StartRunning();
    EXPECT_EQ(hunted->CurrentPreyState(), PreyState::HUNTED);
    EXPECT_EQ(hunted->Movement()->TopSpeed(), AnimalPrey::HUNT_SPEED);
    ASSERT_TRUE(RunUntil([&] { return warned == 1; }, 30));
    EXPECT_EQ(hunted->CurrentPreyState(), PreyState::APPROACHING_ESCAPE);
    hunted->ToggleSpeedUp(true);
    EXPECT_EQ(hunted->Movement()->TopSpeed(), 10);

    AnimalPrey* killed = rabbits[1];
    int died = 0;
    auto d = killed->Died.Subscribe([&](AnimalPrey&, const AnimalPreyEventArgs&) { ++died; });
    // Kill raises Died before it returns, but the body stays for a while: it is still there after
    // 6 seconds and gone by 7.5.
    engine::Ref<AnimalPrey> held(killed);
    killed->Kill();
    EXPECT_EQ(killed->CurrentPreyState(), PreyState::DEAD);
    EXPECT_EQ(died, 1);
    RunFor(6);
    EXPECT_TRUE(held);  // still sinking
    RunFor(1.5);
    EXPECT_FALSE(held);
}

}  // namespace
