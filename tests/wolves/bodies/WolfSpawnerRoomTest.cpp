/*
 * Spawns wolf bodies while two in-process clients share one room, and checks the local body and
 * the copy the other client holds. The fixture connects both clients, lets alpha create the room
 * and beta join it, and registers alpha as the RoomClient service. One test follows a player's
 * wolf across to beta; the other makes a network body and then gives it looks by a direct call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Service.h"
#include "engine/navigation/NavMeshAgent.h"
#include "locomotion/FlyingAnimalMovement.h"
#include "platform/InProcessRoomClient.h"
#include "platform/InProcessRoomService.h"
#include "platform/RoomClient.h"
#include "platform/RoomView.h"
#include "wolves/BodyFixture.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace {

using namespace Kestrune;

constexpr int BLUE_FEATHER = 32;  // grows wings at level 11

// The body builder with two players in one room: bodies made for the room reach both.
class WolfSpawnerRoomTest : public test::BodyFixture {
protected:
    // The frames between the steps let actions posted to the main thread run. The order matters:
    // beta can join "Den" only once alpha has created it.
    WolfSpawnerRoomTest() {
        engine::Service<platform::RoomClient>::Register(&alpha);
        for (auto* client : {&alpha, &beta}) client->ConnectUsingSettings("2.4");
        RunFrames(1);
        alpha.CreateRoom("Den", {});
        RunFrames(2);
        beta.JoinRoom("Den");
        RunFrames(2);
        CharacterManager::Instance().ClearCachedCharacterData();
    }
    ~WolfSpawnerRoomTest() override {
        CharacterManager::Instance().ClearCachedCharacterData();
        // The destructor body runs before the members are destroyed, so the service stops pointing
        // at alpha while alpha still exists.
        engine::Service<platform::RoomClient>::Reset();
    }
    // Finds the copy by the view id that both sides share. The result is null if the body has no
    // view or beta knows no view with that id.
    engine::GameObject* BetaCopyOf(WolfBody* body) {
        auto* view = body->Owner().GetComponent<platform::RoomView>();
        platform::RoomView* copy = view ? beta.FindView(view->ViewId()) : nullptr;
        return copy ? &copy->Owner() : nullptr;
    }
    // The body must already have its looks, since CharData is dereferenced without a check.
    static const CharacterModelData& LooksOf(engine::GameObject* body) {
        return *body->GetComponent<WolfBody>()->CharData();
    }

    // Declared ahead of the clients that are constructed from it, so it is built before them and
    // destroyed after them.
    platform::InProcessRoomService service;
    platform::InProcessRoomClient alpha{service,
                                        [this](auto action) { engine.MainThread().Post(std::move(action)); }};
    platform::InProcessRoomClient beta{service,
                                       [this](auto action) { engine.MainThread().Post(std::move(action)); }};
};

TEST_F(WolfSpawnerRoomTest, APlayersWolfIsMadeForTheRoomWithItsLooksOnEveryCopy) {
    auto wolf = CharacterManager::Instance().AddNewCharacter(
        0, CharacterDataContainer::GetCharacterData(BLUE_FEATHER), 0, "Sky", Personality::Omega, 12);
    WolfBody* body = spawner->SpawnPlayerWolf(*wolf, {4, 0, 2}, engine::math::Identity());
    ASSERT_TRUE(body);
    engine::GameObject& object = body->Owner();
    EXPECT_TRUE(object.GetComponent<platform::RoomView>()->IsMine());
    EXPECT_TRUE(object.GetComponent<engine::NavMeshAgent>()->Enabled());
    EXPECT_TRUE(object.GetComponent<FlyingAnimalMovement>()->isFlyingAnimal);
    EXPECT_EQ(body->CharData()->charID, BLUE_FEATHER);
    EXPECT_EQ(body->CharData()->level, 12);

    // Beta's copy is looked up only after these frames, which give the creation time to reach the
    // second client.
    RunFrames(2);
    engine::GameObject* copy = BetaCopyOf(body);
    ASSERT_TRUE(copy);
    EXPECT_EQ(LooksOf(copy).charID, BLUE_FEATHER);
    EXPECT_EQ(LooksOf(copy).level, 12);
    EXPECT_EQ(LooksOf(copy).personality, Personality::Omega);
    EXPECT_EQ(LooksOf(copy).wolfPrefab, body->CharData()->wolfPrefab);
    EXPECT_TRUE(copy->GetComponent<FlyingAnimalMovement>()->isFlyingAnimal);
}

TEST_F(WolfSpawnerRoomTest, ANetworkBodyWearsTheTemplateItsLooksNameAndTakesNewLooksByCall) {
    // Level 3 is below the wing level of 11, so this body starts as a cub that cannot fly.
    const CharacterModelData cub = engine::Service<WolfModelDataHolder>::Find()->CreateCharModelData(
        CharModelDataKey(BLUE_FEATHER, Personality::Beta, 3));
    WolfBody* body = spawner->SpawnNetworkWolfBody(cub, {0, 0, 0}, engine::math::Identity());
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Owner().Name(), "WolfCub");
    EXPECT_FALSE(body->Owner().GetComponent<FlyingAnimalMovement>()->isFlyingAnimal);
    EXPECT_FALSE(body->CharData()) << "the looks come with SetModelDataNetwork";

    // Level 20 is past 11, so the same body must turn from non-flying to flying when its looks
    // change.
    body->ChangeModelDataRPC(BLUE_FEATHER, 20, Personality::Hunter);
    ASSERT_TRUE(body->CharData());
    EXPECT_EQ(body->CharData()->level, 20);
    EXPECT_EQ(body->CharData()->personality, Personality::Hunter);
    EXPECT_TRUE(body->Owner().GetComponent<FlyingAnimalMovement>()->isFlyingAnimal);
}

}  // namespace
