/*
 * Assembles a battle on one root object: the arena component first, then its spawn points as child
 * objects, then the controllers, which are finally pointed at each other.
 */
#include "battle/BattleRig.h"

#include <string>

#include "battle/ActionExecutionHandler.h"
#include "battle/BattleAI.h"
#include "battle/BattleArenaResource.h"
#include "battle/EntitySpawnPoint.h"
#include "battle/TurnBasedBattleController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Kestrune {

namespace {
// The full gap between the sides: half of it goes to each, so they stand at z = -5 and z = 5.
constexpr float SIDE_DISTANCE = 10;
constexpr float MEMBER_SPACING = 4;
}  // namespace

BattleRig BuildBattleRig(engine::GameObject* root) {
    engine::Engine& engine = root->OwnerEngine();
    BattleRig rig;
    rig.arena = root->AddComponent<BattleArenaResource>();
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < rig.arena->maxEntitiesPerTeam; ++i) {
            // The arena has to exist before this loop, as it sets the number of points and its
            // lists receive them. Names count from 1, so the first is Left1.
            engine::GameObject* point =
                engine.CreateObject((side == 0 ? "Left" : "Right") + std::to_string(i + 1), root);
            const float z = side == 0 ? -SIDE_DISTANCE / 2 : SIDE_DISTANCE / 2;
            // Index 1 is the middle: members 0, 1 and 2 stand at x = -4, 0 and 4.
            point->transform.SetLocalPosition({(static_cast<float>(i) - 1) * MEMBER_SPACING, 0, z});
            // Looking along -z turns each point to the other side: one at z = -5 looks toward +5.
            point->transform.LookAt(point->transform.Position() + engine::Vector3(0, 0, -z));
            (side == 0 ? rig.arena->leftSpawnPoints : rig.arena->rightSpawnPoints)
                .emplace_back(point->AddComponent<EntitySpawnPoint>());
        }
    rig.turns = root->AddComponent<TurnBasedBattleController>();
    rig.queue = root->AddComponent<ActionExecutionHandler>();
    rig.ai = root->AddComponent<BattleAI>();
    // The arena and the turn controller refer to each other, so the links are made once both
    // exist.
    rig.arena->turnBasedController = rig.turns;
    rig.turns->battleArenaResource = rig.arena;
    rig.turns->actionExecutionHandler = rig.queue;
    rig.turns->battleAI = rig.ai;
    return rig;
}

}  // namespace Kestrune
