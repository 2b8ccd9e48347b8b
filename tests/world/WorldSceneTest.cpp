/*
 * Boots the main scene and checks it from start to a first tap. One test ties together the
 * navigation mesh, the spawner's wolf, its spawn point and the navigator that steers it. The other
 * sends a screen tap through the UI input and follows the wolf from moving to idle, with its
 * footstep sounds alongside.
 */
#include <gtest/gtest.h>

#include "app/BootFixture.h"
#include "engine/Service.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/ui/UIInput.h"
#include "locomotion/AnimalMovementSounds.h"
#include "locomotion/FlyingAnimalMovement.h"
#include "platform/RoomView.h"
#include "wolves/bodies/WolfBody.h"
#include "world/MainViewNavigator.h"
#include "world/PlayerSpawner.h"

namespace {

using engine::Vector3;
using Kestrune::AnimalMovement;

class WorldSceneTest : public test::BootFixture {
protected:
    static float Flat(const Vector3& a, const Vector3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }
};

TEST_F(WorldSceneTest, TheMainSceneStartsWithItsMeshAndThePlayersWolfOnASpawnPoint) {
    Boot();
    ASSERT_TRUE(RunUntilNormal());
    RunFrames(2);
    auto* navigation = engine::Service<engine::NavigationWorld>::Find();
    ASSERT_TRUE(navigation && navigation->Mesh());
    auto* spawner = engine::Service<Kestrune::PlayerSpawner>::Find();
    ASSERT_TRUE(spawner);
    engine::GameObject* body = spawner->PlayerHorse();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Name(), "WolfCub");  // the starting wolf is young
    EXPECT_TRUE(body->GetComponent<platform::RoomView>()->IsMine());
    EXPECT_TRUE(body->GetComponent<Kestrune::WolfBody>()->CharData());
    ASSERT_EQ(spawner->SpawnPositions().size(), 4u);
    bool onAPoint = false;
    // One match among the points is enough, and Flat leaves any height difference between the body
    // and the point out of it.
    for (const auto& point : spawner->SpawnPositions())
        onAPoint |= Flat(point->transform.Position(), body->transform.Position()) < 0.1f;
    EXPECT_TRUE(onAPoint);
    // Here engine is an object, while engine:: above names the namespace. Name lookup before ::
    // skips objects, so both work in one body.
    auto* navigator = engine.FindObjectOfType<Kestrune::MainViewNavigator>();
    ASSERT_TRUE(navigator);
    EXPECT_EQ(navigator->PlayerHorse(), body->GetComponent<AnimalMovement>());
    // The navigator hands out a plain AnimalMovement pointer, so the cast is what shows that the
    // cub has the flying kind.
    EXPECT_TRUE(dynamic_cast<Kestrune::FlyingAnimalMovement*>(navigator->PlayerHorse()));
}

TEST_F(WorldSceneTest, ATapOnTheGroundWalksTheWolfThere) {
    Boot();
    ASSERT_TRUE(RunUntilNormal());
    RunFrames(2);
    auto* navigator = engine.FindObjectOfType<Kestrune::MainViewNavigator>();
    ASSERT_TRUE(navigator && navigator->PlayerHorse());
    AnimalMovement* wolf = navigator->PlayerHorse();
    // The goal is 10 units away, as 6 and 8 are the short sides of a right triangle.
    const Vector3 goal = wolf->OwnerTransform().Position() + Vector3(-6, 0, 8);
    // The tap takes screen coordinates, so the goal is projected through the main camera and must
    // lie within its view.
    const Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(goal);
    ASSERT_TRUE(engine::ui::UIInput::TapPoint({screen.x, screen.y}));
    // No frame runs between the tap and this check, so the tap itself must set the wolf moving.
    EXPECT_EQ(wolf->CurrentState(), AnimalMovement::MovementState::MOVING);
    // It runs, and sounds like it.
    auto* footsteps = wolf->Owner().GetComponent<Kestrune::AnimalMovementSounds>();
    ASSERT_TRUE(RunUntil([&] { return footsteps->IsRunning(); }, 3));
    // Read while the wolf is still under way, before the wait for idle below.
    EXPECT_EQ(footsteps->Source()->clip->name, "footstepsRun");
    ASSERT_TRUE(RunUntil([&] { return wolf->CurrentState() == AnimalMovement::MovementState::IDLE; }, 10));
    EXPECT_LT(Flat(wolf->OwnerTransform().Position(), goal), 0.2f);
    // The sounds get 30 more frames to stop, so they need not fall silent in the very frame the
    // wolf goes idle.
    RunFrames(30);
    EXPECT_EQ(footsteps->CurrentState(), Kestrune::AnimalMovementSounds::MovementState::STOPPED);
    EXPECT_FALSE(footsteps->Source()->IsClipPlaying());
}

}  // namespace
