/*
 * Builds the battle rig under a root that is not at the origin and checks its links and spawn
 * points. BuildBattleRig returns the parts, which must refer to one another, and the spawn points
 * must be placed relative to the root.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "battle/ActionExecutionHandler.h"
#include "battle/BattleAI.h"
#include "battle/BattleArenaResource.h"
#include "battle/BattleRig.h"
#include "battle/EntitySpawnPoint.h"
#include "battle/TurnBasedBattleController.h"
#include "engine/GameObject.h"

namespace Kestrune {
namespace {

class BattleRigTest : public test::EngineFixture {};

// The main scene moves its arena to the area's battle placement, so the spawn points must follow
// the root, and each side must face the other wherever the root stands.
TEST_F(BattleRigTest, SpawnPointsFollowTheRootAndFaceTheOtherSide) {
    BattleRig rig;
    Build([&] {
        engine::GameObject* root = Create("BattleArena");
        root->transform.SetPosition({100, 0, 50});
        rig = BuildBattleRig(root);
    });
    ASSERT_NE(rig.arena, nullptr);
    // The arena and the turn controller must point at each other; the queue and the AI are reached
    // from the controller.
    EXPECT_EQ(rig.arena->turnBasedController.Get(), rig.turns);
    EXPECT_EQ(rig.turns->battleArenaResource.Get(), rig.arena);
    EXPECT_EQ(rig.turns->actionExecutionHandler.Get(), rig.queue);
    EXPECT_EQ(rig.turns->battleAI.Get(), rig.ai);

    // With the root at z = 50, the sides stand 5 units before and behind it, at 45 and 55, and
    // face each other along z.
    const struct {
        const char* side;
        float z;
        float facing;
    } sides[] = {{"left", 45, 1}, {"right", 55, -1}};
    for (const auto& side : sides) {
        const auto& points = side.z < 50 ? rig.arena->leftSpawnPoints : rig.arena->rightSpawnPoints;
        // Stops on a wrong count, with the side named in the message, before single points are
        // compared.
        ASSERT_EQ(points.size(), static_cast<std::size_t>(rig.arena->maxEntitiesPerTeam)) << side.side;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const engine::Transform& point = points[i]->OwnerTransform();
            // Points are 4 apart and centred on the root: 96, 100 and 104 for three of them. The
            // index becomes a float before 1 is subtracted, since an unsigned 0 - 1 would wrap
            // around.
            EXPECT_NEAR(point.Position().x, 100 + (static_cast<float>(i) - 1) * 4, 1e-4f) << side.side << i;
            EXPECT_NEAR(point.Position().z, side.z, 1e-4f) << side.side << i;
            EXPECT_NEAR(point.Forward().z, side.facing, 1e-4f) << side.side << i;
        }
    }
}

}  // namespace
}  // namespace Kestrune
