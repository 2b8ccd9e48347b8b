/*
 * Checks which taps on the battle screen BattleCamera reports as the choice of an opponent. The
 * fixture builds a camera and one body for each of two teams, records the reported choices, and
 * turns a body's world position into the screen point a finger on it would touch. A tap counts
 * when interaction is on and it meets the collider of a combatant of the other team.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "battle/BattleCamera.h"
#include "battle/BattleEntityController.h"
#include "core/camera/StationaryLookAtCamera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"

namespace Kestrune {
namespace {

class BattleCameraTest : public test::EngineFixture {
protected:
    void SetUp() override {
        Build([&] {
            engine::GameObject* rig = Create("BattleCamera");
            rig->transform.SetPosition({0, 2, -10});
            rig->AddComponent<engine::Camera>();
            rig->AddComponent<StationaryLookAtCamera>();
            camera = rig->AddComponent<BattleCamera>();
            for (int team = 0; team < 2; ++team) {
                engine::GameObject* body = Create(team == 0 ? "Wolf" : "Bull");
                // The bodies stand 3 to either side of the rig, at its height and 10 away along z,
                // so neither hides the other.
                body->transform.SetPosition({team == 0 ? -3.0f : 3.0f, 2, 0});
                body->AddComponent<engine::BoxCollider>();
                combatants[team] = body->AddComponent<BattleEntityController>();
                combatants[team]->teamIndex = team;
            }
        });
        // Kept in a member so that the listener lasts for the whole test.
        connection = camera->InteractionMade.Subscribe(
            [this](const std::vector<BattleEntityController*>& picked) { picks.push_back(picked); });
        RunFrames(1);
    }
    void TapOn(int team) {
        // Projecting through the same camera keeps the tap on the body wherever the view stands.
        const engine::Vector3 screen =
            camera->Owner().GetComponent<engine::Camera>()->WorldToScreenPoint(combatants[team]->Position());
        camera->HandleTap({screen.x, screen.y});
    }

    BattleCamera* camera = nullptr;
    BattleEntityController* combatants[2] = {};
    std::vector<std::vector<BattleEntityController*>> picks;
    engine::Connection connection;
};

TEST_F(BattleCameraTest, ATapPicksOnlyAnOpponentAndOnlyWhileInteractionIsOn) {
    TapOn(1);
    EXPECT_TRUE(picks.empty());  // interaction off

    camera->enableInteraction = true;
    TapOn(0);
    EXPECT_TRUE(picks.empty());  // a wolf of the player's side
    TapOn(1);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0], std::vector<BattleEntityController*>{combatants[1]});

    // A dead opponent's collider is off: it can no longer be picked.
    combatants[1]->ApplyDamage(1000);
    TapOn(1);
    // Interaction is still on and the same tap was reported a moment ago, so the unchanged count
    // comes from the death alone.
    EXPECT_EQ(picks.size(), 1u);
}

}  // namespace
}  // namespace Kestrune
