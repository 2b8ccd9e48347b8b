/*
 * Checks the shipped main world by loading it, building a NavMesh from it and opening its
 * blockades one territory at a time, then checks that damaged assets are refused with a message
 * naming the field. The first test works on the mesh directly, without agents or a
 * NavigationWorld. Its blockades stay open once lifted, so the later checks rely on the earlier
 * steps.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "EngineFixture.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAreas.h"
#include "engine/navigation/WorldGeometry.h"

namespace {

using engine::Vector3;
using nlohmann::json;

const std::string kWorldFile = std::string(KESTRUNE_SOURCE_ASSETS_DIR) + "/world/MainScene.json";

// The order the territories open in, each reached through the one before it.
const char* const kTerritories[] = {"Bulls",     "GrisBear",  "Doomshroud", "Rhino",      "Jaguar",
                                    "PolarBear", "Crocodile", "Elephant",   "ArcticWolf", "Tiger"};

class WorldGeometryTest : public test::EngineFixture {};

TEST_F(WorldGeometryTest, MainWorldOpensTerritoryByTerritoryAsBlockadesLift) {
    auto world = engine::WorldGeometry::Load(kWorldFile);
    ASSERT_TRUE(world);
    // Home and the ten territories.
    EXPECT_EQ(world->areas.size(), 11u);
    // An ASSERT because the first spawn point is read by index below.
    ASSERT_FALSE(world->playerSpawnPoints.empty());
    auto mesh = engine::NavMesh::Build(world->ToNavMeshSource());
    ASSERT_TRUE(mesh);
    // Each territory below needs a blockade of its own to go from partial to complete, so ten
    // means exactly one for each.
    EXPECT_EQ(mesh->BlockadeNames().size(), 10u);

    const int walkers = engine::NavMeshAreas::kWalkerAreas;
    const Vector3 spawn = world->playerSpawnPoints[0].position;
    for (const auto& point : world->playerSpawnPoints)
        EXPECT_TRUE(mesh->SamplePosition(point.position, 0.5f, walkers)) << point.name;
    const Vector3 home = world->FindArea("Home")->FindPoint("CameraLookAt")->position;
    EXPECT_EQ(mesh->CalculatePath(spawn, home, walkers).status, engine::NavMeshPathStatus::PathComplete);

    // The order of the list matters. Each goal must still be cut off while all earlier territories
    // are open, and become reachable by lifting its own blockades alone; a territory listed too
    // early would stay partial.
    for (const char* territory : kTerritories) {
        const auto* area = world->FindArea(territory);
        ASSERT_TRUE(area) << territory;
        // These names are only required to exist; the path check itself uses CameraLookAt.
        ASSERT_TRUE(area->FindPoint("LockOverlay") && area->FindPoint("BattleArena") &&
                    area->FindRegion("PreyRoutes"));
        const Vector3 goal = area->FindPoint("CameraLookAt")->position;
        EXPECT_EQ(mesh->CalculatePath(spawn, goal, walkers).status, engine::NavMeshPathStatus::PathPartial)
            << territory;
        for (const auto& blockade : world->blockades)
            if (blockade.area == territory) mesh->SetBlockadeOpen(blockade.name, true);
        EXPECT_EQ(mesh->CalculatePath(spawn, goal, walkers).status, engine::NavMeshPathStatus::PathComplete)
            << territory;
    }
    // The lake is ground only flyers cross.
    const Vector3 lake(50, 0, 0);
    // The same point and radius are tried with two masks, so only the area type can make the
    // difference.
    EXPECT_FALSE(mesh->SamplePosition(lake, 0.5f, walkers));
    EXPECT_TRUE(mesh->SamplePosition(lake, 0.5f, engine::NavMeshAreas::kAllAreas));
    // Every rock top is reached by its jump link, which lies where walkers go.
    ASSERT_EQ(world->jumpLinks.size(), world->rocks.size());
    // These links lie in the Walkable area, so the walkers' mask is enough to cross them.
    for (const auto& link : world->jumpLinks)
        EXPECT_EQ(link.navArea, engine::NavMeshAreas::kWalkable) << link.name;
    for (const auto& rock : world->rocks) {
        // A rock's center is a point on the ground plane, so its y is the world's z: center (14,
        // -5) with height 1.6 gives (14, 1.6, -5).
        const Vector3 top(rock.center.x, rock.height, rock.center.y);
        // Runs after the loop above so that rocks beyond a blockade can be reached as well.
        EXPECT_EQ(mesh->CalculatePath(spawn, top, walkers).status, engine::NavMeshPathStatus::PathComplete)
            << rock.name;
    }
}

TEST_F(WorldGeometryTest, MalformedAssetNamesTheFileAndField) {
    const json good = json::parse(R"({"name": "W", "playerSpawnPoints": [],
        "areas": [{"name": "Home", "ground": {"min": [0, 0], "max": [10, 10]}}],
        "blockades": [{"name": "B", "area": "Home", "center": [1, 1], "size": [1, 1], "height": 2}]})");
    // The unchanged asset must load, otherwise the refusals below could come from something other
    // than the one changed field.
    ASSERT_TRUE(engine::WorldGeometry::FromJson(good, "good.json"));

    struct Case {
        const char* pointer;
        json value;
        const char* error;
    };
    // Each row changes one field. A max of (-1, 5) fails on x alone, since min is (0, 0). "Lava"
    // is no area at all, whereas "Not Walkable" gets a message of its own because a link cannot
    // lie in it.
    const Case cases[] = {
        {"/areas/0/ground/min", json::array({0}), "areas[0].ground.min: missing or not a list of 2 numbers"},
        {"/areas/0/ground/max", json::array({-1, 5}),
         "areas[0].ground.max: must lie beyond min on both axes"},
        {"/areas/0/name", 7, "areas[0].name: missing or not a text"},
        {"/blockades/0/area", "Nowhere", "blockades[0].area: names no area: 'Nowhere'"},
        {"/blockades/0/height", -2, "blockades[0].height: must be positive"},
        {"/areas", json::array(), "areas: must hold at least one area"},
        {"/playerSpawnPoints", "none", "playerSpawnPoints: missing or not a list"},
        {"/grounds", json::array({{{"name", "G"}, {"min", {0, 0}}, {"max", {1, 1}}, {"navArea", "Lava"}}}),
         "grounds[0].navArea: names no navigation area: 'Lava'"},
        {"/jumpLinks",
         json::array(
             {{{"name", "L"}, {"start", {1, 0, 1}}, {"end", {2, 0, 2}}, {"navArea", "Not Walkable"}}}),
         "jumpLinks[0].navArea: names no navigation area a link can lie in: 'Not Walkable'"},
    };
    for (const Case& c : cases) {
        json broken = good;
        // Writing through a json_pointer creates a missing key, which is how grounds and
        // jumpLinks, absent from the good asset, get in.
        broken[json::json_pointer(c.pointer)] = c.value;
        // Without this, a message left from an earlier row could satisfy the check.
        log.Clear();
        EXPECT_FALSE(engine::WorldGeometry::FromJson(broken, "bad.json")) << c.pointer;
        EXPECT_TRUE(log.Has(std::string("bad.json: ") + c.error)) << c.pointer;
    }
    json missing = good;
    // A missing list must give the same message as one of the wrong type, which the table covers
    // with "none".
    missing.erase("playerSpawnPoints");
    EXPECT_FALSE(engine::WorldGeometry::FromJson(missing, "bad.json"));
    EXPECT_TRUE(log.Has("bad.json: playerSpawnPoints: missing or not a list"));

    EXPECT_FALSE(engine::WorldGeometry::Load(std::string(KESTRUNE_TEST_DATA_DIR) + "/no-such-world.json"));
    EXPECT_TRUE(log.HasSubstring("World asset missing: "));
}

}  // namespace
