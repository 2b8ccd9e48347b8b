/*
 * Runs two room clients, Alpha and Beta, against one in-process room service and checks how the
 * spawner gives Alpha a wolf body and how Beta sees it. Joining a room makes the spawner create
 * the selected wolf's body, announce it through PlayerSpawned and hand it to the camera navigator
 * and the hub; its looks travel to the other client as a remote call. Both clients live in the
 * same engine and deliver their callbacks through its main thread, so a room action shows its
 * effect only after frames have run. The usual order is BuildScene, AlphaOpensTheRoom, then
 * BetaJoins where a second viewer is needed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/OversightModel.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/camera/Camera.h"
#include "game/ScenePart.h"
#include "locomotion/WalkingFixture.h"
#include "online/PlayerPhotonProperties.h"
#include "platform/InProcessRoomClient.h"
#include "platform/InProcessRoomService.h"
#include "platform/RoomClient.h"
#include "platform/RoomView.h"
#include "scenes/SceneServices.h"
#include "scenes/WolfPrefabs.h"
#include "wolves/BankTestSupport.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterManager.h"
#include "world/MainViewNavigator.h"
#include "world/PlayerSpawner.h"

namespace {

using engine::Vector3;
using Kestrune::CharEntityID;
using Kestrune::Personality;
using Kestrune::PlayerSpawner;
using Kestrune::WolfBody;

// What a body shows, as the looks it was given last.
struct Looks {
    int kind;
    Personality personality;
    int level;
};

class PlayerSpawnerTest : public test::WalkingFixture {
protected:
    PlayerSpawnerTest() {
        Kestrune::RegisterWolfPrefabs();
        // Alpha is the client the scene's code finds through the service, so it plays the local
        // player. Beta is reached only through this fixture and stands for someone else's machine.
        engine::Service<platform::RoomClient>::Register(&alpha);
        for (auto* client : {&alpha, &beta}) client->ConnectUsingSettings("2.4");
        alpha.SetLocalPlayerName("Alpha");
        beta.SetLocalPlayerName("Beta");
        RunFrames(1);
    }
    // The service holds the address of a member. This body runs before the members are destroyed,
    // so the registration is gone before alpha is.
    ~PlayerSpawnerTest() override { engine::Service<platform::RoomClient>::Reset(); }

    // The main scene's parts the spawner meets: the hub, the camera navigator, the wolf body builder
    // and four spawn points.
    void BuildScene(int spawnPoints = 4) {
        Build([&] {
            hub = ::test::AddService<Kestrune::OversightModel, Kestrune::IOversightHub>(Create("Oversight"));
            ::test::AddService<Kestrune::PlayerPhotonProperties, Kestrune::IPlayerRoomProperties>(
                &hub->Owner());
            Kestrune::BuildWolfServices();
            Kestrune::RegisterWolfServices(engine);
            auto* rig = Create("MainCamera");
            rig->SetTag("MainCamera");
            rig->transform.SetPosition({0, 20, -20});
            rig->transform.SetEulerAngles({45, 0, 0});
            rig->AddComponent<engine::Camera>();
            navigator = ::test::AddService<Kestrune::MainViewNavigator>(rig);
            auto* points = Create("PlayerSpawnPoints");
            // Points stand 3 units apart at x = 0, 3, 6 and 9, all at z = -4. With a count of 0
            // the parent still exists but has no children.
            for (int i = 0; i < spawnPoints; ++i)
                Create("Spawn" + std::to_string(i), points)->transform.SetPosition({3.0f * i, 0, -4});
            spawner = ::test::AddService<PlayerSpawner>(Create("PlayerSpawner"));
            spawner->spawnPositionsParent = points;
        });
        // Subscribing before any room is opened means the first spawn is recorded too. The
        // connection is kept in a member so that it lasts for the whole test.
        spawned = spawner->PlayerSpawned.Subscribe(
            [this](engine::Transform& body) { spawnedBodies.push_back(&body); });
        RunFrames(1);
    }
    void AlphaOpensTheRoom() {
        alpha.CreateRoom("Den", {});
        RunFrames(2);
    }
    void BetaJoins() {
        beta.JoinRoom("Den");
        RunFrames(2);
    }
    // Both clients know a networked object by the same view id, which is how Alpha's body leads to
    // Beta's copy. The result is null when the body is null, has no view, or Beta holds no copy of
    // it.
    platform::RoomView* BetaCopyOf(engine::GameObject* body) {
        auto* view = body ? body->GetComponent<platform::RoomView>() : nullptr;
        return view ? beta.FindView(view->ViewId()) : nullptr;
    }
    static std::optional<Looks> LooksOn(engine::GameObject* body) {
        const WolfBody* wolf = body ? body->GetComponent<WolfBody>() : nullptr;
        // Empty means that there is no body, that it is no wolf, or that it has not been given its
        // looks yet. Tests assert on the optional before reading it, except where an earlier step
        // has already established the looks.
        if (!wolf || !wolf->CharData()) return std::nullopt;
        const auto& data = *wolf->CharData();
        return Looks{data.charID, data.personality, data.level};
    }

    test::ScopedBankWorld bank;
    // Declared ahead of the clients because both are constructed with a reference to it; members
    // are destroyed in reverse order, so it also outlives them.
    platform::InProcessRoomService service;
    // Each callback is posted to the engine's main thread instead of running inside the call that
    // caused it. That is why the room helpers run two frames before returning.
    platform::InProcessRoomClient alpha{service,
                                        [this](auto action) { engine.MainThread().Post(std::move(action)); }};
    platform::InProcessRoomClient beta{service,
                                       [this](auto action) { engine.MainThread().Post(std::move(action)); }};
    Kestrune::OversightModel* hub = nullptr;
    Kestrune::MainViewNavigator* navigator = nullptr;
    PlayerSpawner* spawner = nullptr;
    engine::Connection spawned;
    std::vector<engine::Transform*> spawnedBodies;
};

TEST_F(PlayerSpawnerTest, JoiningARoomSpawnsTheSelectedWolfAndHandsItOver) {
    BuildScene();
    // Building the scene alone spawns nothing; the body comes with the room.
    EXPECT_EQ(spawner->PlayerHorse(), nullptr);
    AlphaOpensTheRoom();
    engine::GameObject* body = spawner->PlayerHorse();
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->GetComponent<platform::RoomView>()->IsMine());
    EXPECT_EQ(spawner->CurrentCharID(), CharEntityID(0, 0));
    // Exactly one announcement is expected, and it must carry the transform of the same body that
    // the spawner reports.
    ASSERT_EQ(spawnedBodies.size(), 1u);
    EXPECT_EQ(spawnedBodies[0], &body->transform);
    EXPECT_EQ(navigator->PlayerHorse(), body->GetComponent<Kestrune::AnimalMovement>());
    EXPECT_TRUE(navigator->FollowingHorse());
    EXPECT_EQ(hub->CurrentWolfTransform.Get(), body);
    const auto applied = LooksOn(body);
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->kind, 0);
    EXPECT_EQ(applied->personality, Personality::Beta);
    EXPECT_EQ(applied->level, hub->SelectedWolf->Level());

    // It walks: its own client simulates it.
    auto* movement = body->GetComponent<Kestrune::AnimalMovement>();
    EXPECT_TRUE(movement->Enabled());
    // The goal lies 5 units along z from wherever the random spawn point put the wolf, so the test
    // does not depend on which point was drawn.
    const Vector3 goal = body->transform.Position() + Vector3(0, 0, 5);
    movement->MoveToPosition(goal);
    // Returning to IDLE marks the arrival. The 5 is the time limit, after which the assertion
    // fails instead of waiting on.
    ASSERT_TRUE(RunUntil(
        [&] { return movement->CurrentState() == Kestrune::AnimalMovement::MovementState::IDLE; }, 5));
    EXPECT_LT(Flat(body->transform.Position(), goal), 0.2f);
}

TEST_F(PlayerSpawnerTest, LateJoinerSeesTheBodyWithItsLooksFromTheBufferedCall) {
    BuildScene();
    AlphaOpensTheRoom();
    engine::GameObject* body = spawner->PlayerHorse();
    ASSERT_TRUE(body);
    // Beta is connected but not in the room yet, so it has no copy. The looks were sent before it
    // joined, and it can get them only if the room keeps the call for late arrivals.
    EXPECT_EQ(BetaCopyOf(body), nullptr);

    BetaJoins();
    platform::RoomView* copy = BetaCopyOf(body);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->IsMine());
    const auto applied = LooksOn(&copy->Owner());
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->kind, 0);
    EXPECT_EQ(applied->personality, Personality::Beta);
    EXPECT_EQ(applied->level, hub->SelectedWolf->Level());
    // Another player's body is moved by the room, not simulated here.
    RunFrames(1);
    EXPECT_FALSE(copy->Owner().GetComponent<Kestrune::AnimalMovement>()->Enabled());
}

TEST_F(PlayerSpawnerTest, LooksFromAnyoneButTheOwnerOrOutOfRangeChangeNothing) {
    BuildScene();
    AlphaOpensTheRoom();
    BetaJoins();
    engine::GameObject* body = spawner->PlayerHorse();
    platform::RoomView* copy = BetaCopyOf(body);
    ASSERT_TRUE(copy);
    const int id = copy->ViewId();
    // Dereferenced without a check, which needs the looks to have reached Beta's copy during the
    // frames in BetaJoins.
    const Looks before = *LooksOn(&copy->Owner());
    using Args = std::vector<platform::RpcValue>;

    // Beta tries to repaint Alpha's wolf on Alpha's screen.
    beta.SendRpc(id, WolfBody::CHANGE_MODEL_DATA_RPC, platform::RpcTarget::Others, Args{7, 12, 1});
    RunFrames(2);
    EXPECT_EQ(LooksOn(&copy->Owner())->kind, before.kind);
    // Beta entered the room second, which makes it player 2 in the log line; Alpha is player 1.
    EXPECT_TRUE(log.HasSubstring("ChangeModelDataRPC from player 2 ignored"));

    // The owner's own calls are checked before any looks are built.
    const Args bad[] = {
        {7, INT_MIN, 1},  // 2^31 as it arrives in 32 bits
        {7, INT_MAX, 1}, {7, 0, 1}, {7, 31, 1},    {7, 12, 4},
        {7, 12, -1},     {7, 12},   {7, 12.0f, 1}, {std::string("7"), 12, 1},
    };
    // The arguments are kind, level and personality. The rows put the level at 0, 31 and both
    // integer extremes, the personality at 4 and -1, leave the third argument out, and pass a
    // float or text where an integer belongs. They are all sent before the frames run, so one
    // accepted row would show in the looks afterwards.
    for (const Args& args : bad)
        alpha.SendRpc(id, WolfBody::CHANGE_MODEL_DATA_RPC, platform::RpcTarget::Others, args);
    RunFrames(2);
    const auto unchanged = LooksOn(&copy->Owner());
    EXPECT_EQ(unchanged->kind, 0);
    EXPECT_EQ(unchanged->level, before.level);
    EXPECT_EQ(unchanged->personality, before.personality);

    // The highest accepted values: level 30, where 31 was refused, and personality 3, where 4 was
    // refused. This also shows that the rejected calls did not block a later valid one.
    alpha.SendRpc(id, WolfBody::CHANGE_MODEL_DATA_RPC, platform::RpcTarget::Others, Args{7, 30, 3});
    RunFrames(2);
    const auto changed = LooksOn(&copy->Owner());
    EXPECT_EQ(changed->kind, 7);
    EXPECT_EQ(changed->level, 30);
    EXPECT_EQ(changed->personality, Personality::Omega);
}

TEST_F(PlayerSpawnerTest, ChangeWolfKeepsThePlaceAndTheOthersSeeTheSwap) {
    BuildScene();
    AlphaOpensTheRoom();
    BetaJoins();
    engine::GameObject* old = spawner->PlayerHorse();
    auto* oldCopy = BetaCopyOf(old);
    ASSERT_TRUE(oldCopy);
    // References on both clients' objects, because the swap destroys the old body and its copy and
    // the plain pointers can no longer be followed then.
    engine::Ref<engine::GameObject> oldCopyObject = &oldCopy->Owner();
    engine::Ref<engine::GameObject> oldBody = old;
    // No spawn point lies at z = 2, so finding the new body here shows that it took over the old
    // one's place instead of being spawned afresh.
    old->transform.SetPosition({6, 0, 2});
    // Reads Alpha's properties, as player 1, from Beta's side, so a match means that the value has
    // crossed the room.
    const auto published = [this](const char* key) { return beta.PlayerProperty(1, key); };
    EXPECT_EQ(published("CurrentWolfPersonality"), platform::RpcValue(Kestrune::ToInt(Personality::Beta)));

    // Both the kind (3) and the personality (Hunter) differ from the first wolf's 0 and Beta, so
    // old looks left on the new copy would be noticed.
    auto second = Kestrune::CharacterManager::Instance().AddNewCharacter(
        1, Kestrune::CharacterDataContainer::GetCharacterData(3), 0, "Ash", Personality::Hunter, 1);
    spawner->ChangeWolf(*second->ID());
    engine::GameObject* now = spawner->PlayerHorse();
    ASSERT_TRUE(now);
    // The old pointer is only compared here, not followed.
    EXPECT_NE(now, old);
    EXPECT_LT(Flat(now->transform.Position(), {6, 0, 2}), 0.1f);
    EXPECT_EQ(spawner->CurrentCharID(), *second->ID());
    EXPECT_EQ(spawnedBodies.size(), 2u);
    // The new body is there as soon as ChangeWolf returns, but the removal of the old one and the
    // news to Beta are checked only after two more frames.
    RunFrames(2);
    EXPECT_FALSE(oldBody);
    EXPECT_FALSE(oldCopyObject);
    auto* newCopy = BetaCopyOf(now);
    ASSERT_TRUE(newCopy);
    EXPECT_EQ(LooksOn(&newCopy->Owner())->personality, Personality::Hunter);
    EXPECT_EQ(LooksOn(&newCopy->Owner())->kind, 3);
    // The other players' labels read the new wolf's looks from the player properties.
    EXPECT_EQ(published("CurrentWolfPersonality"), platform::RpcValue(Kestrune::ToInt(Personality::Hunter)));
    EXPECT_EQ(published("CurrentWolfEvolution"), platform::RpcValue(second->evolution()));
}

TEST_F(PlayerSpawnerTest, AWolfThatGrowsUpGetsItsAdultBodyInPlaceWithoutARestart) {
    BuildScene();
    AlphaOpensTheRoom();
    engine::GameObject* cub = spawner->PlayerHorse();
    ASSERT_TRUE(cub);
    EXPECT_EQ(cub->Name(), "WolfCub");
    cub->transform.SetPosition({6, 0, 2});
    const std::shared_ptr<Kestrune::CharacterEntity> wolf = hub->SelectedWolf;
    ASSERT_TRUE(wolf);
    // The level follows from the experience points, so they are raised one at a time until the
    // wolf reaches level 6. This avoids writing the experience table into the test.
    int xp = wolf->xp();
    while (wolf->Level() < 6) wolf->SetXp(++xp);
    // The manager is told of the new level explicitly; the body swap is expected to follow from
    // this call.
    Kestrune::CharacterManager::Instance().OnCharacterLevelUp(wolf, 6);
    RunFrames(2);
    engine::GameObject* adult = spawner->PlayerHorse();
    ASSERT_TRUE(adult);
    EXPECT_NE(adult->Name(), "WolfCub");
    EXPECT_LT(Flat(adult->transform.Position(), {6, 0, 2}), 0.1f);
    EXPECT_EQ(LooksOn(adult)->level, 6);
    // The wolf keeps its id: only the body changes, not the character it stands for.
    EXPECT_EQ(spawner->CurrentCharID(), *wolf->ID());
}

TEST_F(PlayerSpawnerTest, TutorialDrawsOnlyFromTheFirstTwoPointsThatExist) {
    struct Case {
        int points;
        bool tutorial;
        std::set<std::string> drawn;
    };
    const Case cases[] = {
        {4, true, {"Spawn0", "Spawn1"}},
        {1, true, {"Spawn0"}},
        {4, false, {"Spawn0", "Spawn1", "Spawn2", "Spawn3"}},
    };
    for (const Case& c : cases) {
        // On the first pass there is no spawner yet. Later passes remove the old one first, so the
        // new scene's points are the ones drawn from.
        if (spawner) engine.Destroy(&spawner->Owner());
        BuildScene(c.points);
        // The mode is stored after the scene is built but before the first draw, so the spawner
        // has to pick it up when a point is asked for.
        platform::Prefs::Plain().SetString("Mode", c.tutorial ? "Tutorial" : "Game");
        std::set<std::string> drawn;
        // Enough draws to see the whole set: with four equally likely points, the chance of
        // missing a given one is 0.75 to the power 200, about 1 in 10^25. An unexpected name would
        // fail the comparison as well.
        for (int i = 0; i < 200; ++i) {
            engine::GameObject* point = spawner->GetRandomSpawnPoint();
            ASSERT_TRUE(point);
            drawn.insert(point->Name());
        }
        EXPECT_EQ(drawn, c.drawn) << c.points << (c.tutorial ? " in the tutorial" : "");
    }
}

TEST_F(PlayerSpawnerTest, WithoutSpawnPointsTheWolfStandsAtTheOrigin) {
    BuildScene(0);
    EXPECT_EQ(spawner->GetRandomSpawnPoint(), nullptr);
    AlphaOpensTheRoom();
    ASSERT_TRUE(spawner->PlayerHorse());
    // With no point to copy a pose from, the wolf still spawns, at the origin and unrotated,
    // rather than not at all.
    EXPECT_LT(Flat(spawner->PlayerHorse()->transform.Position(), {0, 0, 0}), 0.01f);
    EXPECT_EQ(spawner->PlayerHorse()->transform.Rotation(), engine::math::Identity());
}

TEST_F(PlayerSpawnerTest, AWolfTheStoreDoesNotHoldSpawnsNothing) {
    BuildScene();
    AlphaOpensTheRoom();
    engine::GameObject* body = spawner->PlayerHorse();
    // An id that the store cannot resolve must leave the current body in place and raise no
    // announcement, so the count stays at the one from joining.
    spawner->SpawnWolf({9, 9}, {0, 0, 0}, engine::math::Identity());
    EXPECT_EQ(spawner->PlayerHorse(), body);
    EXPECT_EQ(spawnedBodies.size(), 1u);
    // Changing to it keeps the body the player has rather than leaving none.
    spawner->ChangeWolf({9, 9});
    // A destruction requested by the change would take effect by the end of this frame, so the
    // body is examined only afterwards.
    RunFrames(1);
    ASSERT_EQ(spawner->PlayerHorse(), body);
    EXPECT_TRUE(body->GetComponent<WolfBody>()->CharData());
}

TEST_F(PlayerSpawnerTest, OfflineRoomBodyIsLocalToThisClient) {
    // Offline mode is switched on before the scene and the room exist, so the whole spawn runs
    // without the shared service.
    alpha.SetOfflineMode(true);
    BuildScene();
    alpha.CreateRoom("", {});
    RunFrames(2);
    ASSERT_TRUE(spawner->PlayerHorse());
    EXPECT_TRUE(spawner->PlayerHorse()->GetComponent<platform::RoomView>()->IsMine());
    // Beta enters a room of its own, so the lookup below is made by a client that is in a room and
    // still finds no view with that id.
    beta.CreateRoom("Elsewhere", {});
    RunFrames(2);
    EXPECT_EQ(BetaCopyOf(spawner->PlayerHorse()), nullptr);
}

}  // namespace
