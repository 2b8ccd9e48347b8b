/*
 * Drives agents over a small yard built from JSON and checks paths, movement, jump links,
 * blockades and the lifetime of the world. The fixture builds the NavigationWorld first; a test
 * then adds an agent, usually runs a frame, sets a destination and steps the engine until the
 * agent arrives. Path results are read straight after SetDestination, while positions are read
 * only after frames have run or after a call that moves the agent at once, such as Warp.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/Service.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/navigation/WorldGeometry.h"

namespace {

using engine::Vector3;
using nlohmann::json;

// A 40 by 20 yard split by a wall with a way round at its north end; a raised rock in the east
// reached by a jump link only flyers' masks hold ("Jump"); a fenced field in the west whose gate is a
// blockade.
const char* kYard = R"({
  "name": "Yard",
  "areas": [
    {"name": "Yard", "ground": {"min": [-20, -10], "max": [20, 10]}},
    {"name": "Field", "ground": {"min": [-40, -10], "max": [-20, 10]}, "points": [{"name": "Middle", "position": [-30, 0, 0]}]}
  ],
  "playerSpawnPoints": [{"name": "Spawn", "position": [-10, 0, 0]}],
  "rocks": [{"name": "Rock", "center": [14, -5], "size": [6, 6], "height": 1.6}],
  "obstacles": [
    {"name": "Wall", "center": [0, -2], "size": [1, 16], "height": 3},
    {"name": "Fence_1", "center": [-20, -6], "size": [1, 8], "height": 3},
    {"name": "Fence_2", "center": [-20, 6], "size": [1, 8], "height": 3}
  ],
  "blockades": [{"name": "Gate", "area": "Field", "center": [-20, 0], "size": [2, 4], "height": 3}],
  "jumpLinks": [{"name": "Jump", "start": [14, 0, -0.5], "end": [14, 1.6, -4], "radius": 1, "navArea": "Jump"}]
})";

class NavigationTest : public test::EngineFixture {
protected:
    // Uses EXPECT because gtest's ASSERT macros return from the function, which a constructor does
    // not allow. The && keeps an empty geometry from being dereferenced.
    NavigationTest() {
        world = Create("Navigation")->AddComponent<engine::NavigationWorld>();
        auto geometry = engine::WorldGeometry::FromJson(json::parse(kYard), "yard");
        EXPECT_TRUE(geometry && world->Build(std::move(*geometry)));
    }
    engine::NavMeshAgent* Agent(const Vector3& at) {
        auto* object = Create("wolf");
        // The position is set before the component is added, so the agent starts out from there.
        object->transform.SetPosition(at);
        return object->AddComponent<engine::NavMeshAgent>();
    }
    // Distance on the ground plane; height is left out so that the small offsets between mesh and
    // ground do not count.
    static float Flat(const Vector3& a, const Vector3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    // Owned by its game object, so the pointer must not be used once that object has been
    // destroyed.
    engine::NavigationWorld* world = nullptr;
};

TEST_F(NavigationTest, AgentWalksRoundTheWallAndStopsWithinItsStoppingDistance) {
    auto* agent = Agent({-10, 0, 0});
    agent->SetSpeed(5);
    agent->SetAcceleration(20);
    agent->SetStoppingDistance(0.5f);
    RunFrames(1);
    ASSERT_TRUE(agent->IsOnNavMesh());
    const Vector3 goal(10, 0, 0);
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_EQ(agent->PathStatus(), engine::NavMeshPathStatus::PathComplete);
    EXPECT_FALSE(agent->PathPending());
    // The way round the north end of the wall is much longer than the straight line.
    EXPECT_GT(agent->RemainingDistance(), 23);

    engine::Transform& body = agent->OwnerTransform();
    bool throughWall = false;
    const bool arrived = RunUntil(
        [&] {
            const Vector3 p = body.Position();
            // The wall fills x -0.5 to 0.5 up to z 6, so a position in this slightly wider box
            // means it was crossed. The |= remembers a single hit until the walk is over.
            throughWall |= std::fabs(p.x) < 1.0f && p.z < 6.0f;
            // Waits for standstill as well as distance; the position checks below would otherwise
            // measure a body that is still braking.
            return agent->RemainingDistance() <= 0.5f + 1e-3f && glm::length(agent->Velocity()) < 1e-3f;
        },
        20);
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(throughWall);
    EXPECT_LE(Flat(body.Position(), goal), 0.5f + 0.05f);
    // The lower bound shows that the agent halts short of the goal rather than walking on to it.
    EXPECT_GE(Flat(body.Position(), goal), 0.4f);
    // It faces the way it came in: turning is part of walking.
    EXPECT_GT(glm::length(body.Forward() - Vector3(0, 0, 1)), 0.1f);
    const Vector3 rested = body.Position();
    RunFor(1);
    // Exact equality on purpose: a resting agent must not creep or jitter.
    EXPECT_EQ(body.Position(), rested);
}

TEST_F(NavigationTest, PointOffTheMeshIsRefusedAndChangesNothing) {
    auto* agent = Agent({-10, 0, 0});
    RunFrames(1);
    ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
    const Vector3 destination = agent->Destination();
    // The first two points lie beyond the ground to the north and the east. The third is over the
    // yard but 30 up, so height has to count too.
    for (const Vector3& off : {Vector3(0, 0, 40), Vector3(60, 0, 0), Vector3(-10, 30, 0)}) {
        EXPECT_FALSE(agent->SetDestination(off));
        EXPECT_EQ(agent->Destination(), destination);
        EXPECT_TRUE(agent->HasPath());
    }
    EXPECT_FALSE(world->SamplePosition({0, 0, 40}, 2).has_value());
    // An agent standing nowhere near the mesh is told so and refuses every destination.
    auto* lost = Agent({0, 0, 60});
    RunFrames(1);
    EXPECT_FALSE(lost->IsOnNavMesh());
    EXPECT_TRUE(log.Has("Navigation agent 'wolf' is not close enough to the navigation mesh"));
    EXPECT_FALSE(lost->SetDestination({-5, 0, 5}));
    // Warp needs mesh near its target, not near the agent: it fails for the spot the agent already
    // stands on and works for one in the yard.
    EXPECT_FALSE(lost->Warp({0, 0, 60}));
    EXPECT_TRUE(lost->Warp({5, 0, 5}));
    EXPECT_TRUE(lost->IsOnNavMesh());
    EXPECT_NEAR(lost->OwnerTransform().Position().x, 5, 1e-3f);
}

TEST_F(NavigationTest, JumpLinkIsReportedHeldAndCompletedByTheCaller) {
    auto* agent = Agent({14, 0, 6});
    // With automatic traversal off, the agent stops at the link until CompleteOffMeshLink is
    // called.
    agent->SetAutoTraverseOffMeshLink(false);
    agent->SetSpeed(4);
    int reported = 0;
    engine::OffMeshLinkData seen;
    auto connection =
        agent->OffMeshLinkReached.Subscribe([&](engine::NavMeshAgent&, const engine::OffMeshLinkData& d) {
            ++reported;
            seen = d;
        });
    RunFrames(1);
    // Without the "Jump" area the rock top cannot be reached.
    const Vector3 top(14, 1.6f, -6);
    // The mask given here holds only Walkable, while the agent's own mask gets a complete path to
    // the same point just below.
    EXPECT_NE(world->CalculatePath({14, 0, 6}, top, engine::NavMeshAreas::Mask({"Walkable"})).status,
              engine::NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(agent->SetDestination(top));
    ASSERT_EQ(agent->PathStatus(), engine::NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(RunUntil([&] { return agent->IsOnOffMeshLink(); }, 10));
    EXPECT_EQ(reported, 1);
    ASSERT_TRUE(seen.valid);
    EXPECT_NEAR(seen.startPos.y, 0, 0.3f);
    EXPECT_NEAR(seen.endPos.y, 1.6f, 0.3f);
    // The link was declared as ending at z -4 with radius 1, so the end the agent is given may lie
    // up to that far from it.
    EXPECT_LT(Flat(seen.endPos, {14, 0, -4}), 1.0f);
    EXPECT_EQ(agent->CurrentOffMeshLinkData().endPos, seen.endPos);
    EXPECT_EQ(seen.area, engine::NavMeshAreas::kJump) << "the link's own area";

    // It waits on the link for the caller's jump; a new destination waits for the landing.
    const Vector3 held = agent->OwnerTransform().Position();
    RunFor(1);
    EXPECT_TRUE(agent->IsOnOffMeshLink());
    EXPECT_EQ(agent->OwnerTransform().Position(), held);
    ASSERT_TRUE(agent->SetDestination({15, 1.6f, -6}));
    // The destination is accepted while the agent is on the link, but its path stays pending until
    // the link is completed.
    EXPECT_TRUE(agent->PathPending());

    agent->CompleteOffMeshLink();
    EXPECT_FALSE(agent->IsOnOffMeshLink());
    // No frame runs in between, so CompleteOffMeshLink itself must have worked out the waiting
    // path.
    EXPECT_FALSE(agent->PathPending());
    ASSERT_TRUE(RunUntil([&] { return agent->RemainingDistance() < 0.05f; }, 10));
    EXPECT_NEAR(agent->OwnerTransform().Position().y, 1.6f, 0.25f);
    EXPECT_LT(Flat(agent->OwnerTransform().Position(), {15, 0, -6}), 0.1f);
    EXPECT_EQ(reported, 1);

    // With automatic traversal the agent crosses by itself on the way down.
    agent->SetAutoTraverseOffMeshLink(true);
    ASSERT_TRUE(agent->SetDestination({14, 0, 6}));
    ASSERT_TRUE(
        RunUntil([&] { return agent->RemainingDistance() < 0.05f && !agent->IsOnOffMeshLink(); }, 15));
    // The event is raised for automatic crossings too. This one runs from the link's declared end
    // to its start, so the link serves both directions.
    EXPECT_EQ(reported, 2);
    EXPECT_NEAR(agent->OwnerTransform().Position().y, 0, 0.25f);
}

TEST_F(NavigationTest, LiftedBlockadeOpensThePathAndClosingShutsItAgain) {
    const Vector3 field = world->Geometry()->FindArea("Field")->FindPoint("Middle")->position;
    auto* agent = Agent({-10, 0, 0});
    RunFrames(1);
    ASSERT_TRUE(agent->SetDestination(field));
    // A closed gate does not make SetDestination fail: it returns true with a partial path, and
    // the agent walks as far as that leads.
    EXPECT_EQ(agent->PathStatus(), engine::NavMeshPathStatus::PathPartial);
    RunFor(8);
    EXPECT_GT(agent->OwnerTransform().Position().x, -20);  // held at the gate

    // Returns how many blockades it changed; Field has just the one gate.
    EXPECT_EQ(world->SetAreaBlockadesOpen("Field", true), 1);
    EXPECT_EQ(world->Mesh()->IsBlockadeOpen("Gate"), true);
    // Set again so that a new path is worked out with the gate open.
    ASSERT_TRUE(agent->SetDestination(field));
    EXPECT_EQ(agent->PathStatus(), engine::NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(RunUntil([&] { return agent->RemainingDistance() < 0.05f; }, 10));
    EXPECT_LT(Flat(agent->OwnerTransform().Position(), field), 0.1f);

    EXPECT_TRUE(world->SetBlockadeOpen("Gate", false));
    // Asked from inside the field this time: the closed gate blocks the way out as well as the way
    // in.
    EXPECT_EQ(world->CalculatePath(field, {-10, 0, 0}).status, engine::NavMeshPathStatus::PathPartial);
    EXPECT_FALSE(world->SetBlockadeOpen("Nowhere", true));
}

TEST_F(NavigationTest, AgentsWithPositionUpdatesOffOnlySimulateAndFollowTheWorldsLifetime) {
    auto* agent = Agent({-10, 0, 0});
    // The simulation keeps moving NextPosition while the object's transform stays where it was.
    agent->SetUpdatePosition(false);
    RunFrames(1);
    ASSERT_TRUE(agent->SetDestination({-10, 0, 5}));
    RunFor(1);
    EXPECT_EQ(agent->OwnerTransform().Position(), Vector3(-10, 0, 0));
    EXPECT_GT(agent->NextPosition().z, 1);
    // Puts the simulated position back at once, without a frame in between.
    agent->SetNextPosition({-10, 0, 0});
    EXPECT_LT(agent->NextPosition().z, 1e-3f);

    // Agents made before the world join it when it is made; agents outlive a destroyed world.
    engine.Destroy(&world->Owner());
    // From here on the world member points to a destroyed component, so the rest of the test works
    // with the second world.
    RunFrames(1);
    EXPECT_EQ(engine::Service<engine::NavigationWorld>::Find(), nullptr);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({-10, 0, 5}));
    auto* early = Agent({5, 0, 5});
    auto* second = Create("Navigation 2")->AddComponent<engine::NavigationWorld>();
    // Counts the agent that outlived the first world and the one made while there was none.
    EXPECT_EQ(second->AgentCount(), 2u);
    ASSERT_TRUE(second->Build(*engine::WorldGeometry::FromJson(json::parse(kYard), "yard")));
    // No frame has run since Build, so Build itself has to place the waiting agents on the mesh.
    EXPECT_TRUE(early->IsOnNavMesh());
    EXPECT_TRUE(agent->IsOnNavMesh());
    engine.Destroy(&early->Owner());
    RunFrames(1);
    EXPECT_EQ(second->AgentCount(), 1u);
}

TEST_F(NavigationTest, TheBaseOffsetIsInTheObjectsUnits) {
    auto* agent = Agent({-10, 0, 0});
    agent->OwnerTransform().SetLocalScale(Vector3(0.6f));
    // The offset is scaled with the object: 4 × 0.6 = 2.4 in world units, the height expected
    // below.
    agent->SetBaseOffset(4);
    ASSERT_TRUE(agent->Warp({-10, 0, 2}));
    EXPECT_NEAR(agent->OwnerTransform().Position().y, 2.4f, 1e-3f);
    // The simulated position includes the offset too, so it agrees with the transform.
    EXPECT_NEAR(agent->NextPosition().y, 2.4f, 1e-3f);
    RunFrames(1);
    ASSERT_TRUE(agent->SetDestination({-10, 0, 6}));
    RunFor(1);
    EXPECT_NEAR(agent->OwnerTransform().Position().y, 2.4f, 1e-3f) << "it walks at that height";
    EXPECT_GT(agent->OwnerTransform().Position().z, 2.5f);
}

}  // namespace
