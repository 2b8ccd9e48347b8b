#include "world/PlayerSpawner.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/util/ComponentExtensions.h"
#include "core/util/IGameStateMachine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "locomotion/AnimalMovement.h"
#include "platform/PreferenceStores.h"
#include "platform/RoomClient.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"
#include "world/HorseAnimatorUIParent.h"
#include "world/IPlayerRoomProperties.h"
#include "world/MainViewNavigator.h"

namespace Kestrune {

namespace {

constexpr int TUTORIAL_SPAWN_POINTS = 2;

bool InTutorial() {
    return platform::Prefs::Plain().GetString("Mode") == "Tutorial";
}

// Failures to reach the service, not a disconnect the game asked for.
bool ConnectionFailed(platform::DisconnectCause cause) {
    return cause != platform::DisconnectCause::DisconnectByClientLogic;
}

}  // namespace

void PlayerSpawner::OnFrame() {
    if (!rebuildPending) return;
    // A hunt or a battle keeps the body it began with; the rebuild waits for the way back.
    const IGameStateMachine* machine = IGameStateMachine::Find(Owner().OwnerEngine());
    const std::optional<StateNames> running = machine ? machine->RunningState() : std::nullopt;
    if (running && *running != StateNames::Normal) return;
    rebuildPending = false;
    if (playerHorse) ChangeWolf(currentCharID);
}

void PlayerSpawner::OnDestroy() {
    engine::Service<PlayerSpawner>::Unregister(this);
}

void PlayerSpawner::OnBegin() {
    oversightModel = engine::Service<IOversightHub>::Find();
    if (engine::Engine* engine = engine::Engine::Current()) {
        navigator = engine->FindObjectOfType<MainViewNavigator>();
        wolfSpawner = engine->FindObjectOfType<WolfSpawner>(true);
        animatorUI = engine->FindObjectOfType<HorseAnimatorUIParent>(true);
    }
    spawnPositions.clear();
    if (engine::GameObject* parent = spawnPositionsParent.Get())
        for (engine::Transform* child : parent->transform.Children())
            spawnPositions.emplace_back(&child->Owner());

    if (!platform::RoomClient::IsInstalled()) {
        engine::Log::Error("PlayerSpawner: no room client; the player's wolf is not spawned");
        return;
    }
    platform::RoomClient& client = platform::RoomClient::Instance();
    joinedRoom_ = client.JoinedRoom.Subscribe([this] { SpawnPlayersWolf(); });
    // A connection that never came up plays offline; one lost after it was up (told first as a
    // connection failure) is the connection guard's to win back or end.
    connectionLost_ =
        client.ConnectionFailed.Subscribe([this](platform::DisconnectCause) { lostConnection_ = true; });
    disconnected_ = client.Disconnected.Subscribe([this](platform::DisconnectCause cause) {
        if (std::exchange(lostConnection_, false)) return;
        if (ConnectionFailed(cause)) platform::RoomClient::Instance().SetOfflineMode(true);
    });
    // Once every begin step of the scene has run, so the hub has restored the selection.
    if (client.InRoom())
        ComponentExtensions::PerformActionAtEndOfFrame(*this, [this] { SpawnPlayersWolf(); });
}

engine::GameObject* PlayerSpawner::GetRandomSpawnPoint() const {
    std::vector<engine::GameObject*> points;
    for (const auto& point : spawnPositions)
        if (point) points.push_back(point.Get());
    if (points.empty()) return nullptr;
    // The tutorial is made for the first two points; a scene with fewer has only those.
    const int count = static_cast<int>(points.size());
    const int limit = InTutorial() ? std::min(TUTORIAL_SPAWN_POINTS, count) : count;
    return points[static_cast<std::size_t>(engine::Random::Shared().Range(0, limit))];
}

void PlayerSpawner::SpawnAtRandomPoint(const CharEntityID& id) {
    if (engine::GameObject* point = GetRandomSpawnPoint())
        SpawnWolf(id, point->transform.Position(), point->transform.Rotation());
    else
        SpawnWolf(id, engine::Vector3(0), engine::math::Identity());
}

void PlayerSpawner::SpawnPlayersWolf() {
    IOversightHub* hub = oversightModel.Get();
    const std::shared_ptr<CharacterEntity> selected = hub ? hub->GetSelectedCharacter() : nullptr;
    if (!selected || !selected->ID()) {
        engine::Log::Warning("PlayerSpawner: no wolf is selected; nothing to spawn");
        return;
    }
    const CharEntityID id = *selected->ID();
    if (!CharacterManager::Instance().HasCharacterWithID(id)) {
        engine::Log::Warning("PlayerSpawner: the selected wolf " + std::to_string(id.habitatID) + "/" +
                             std::to_string(id.index) + " is not owned; nothing to spawn");
        return;
    }
    SpawnAtRandomPoint(id);
}

void PlayerSpawner::ChangeWolf(const CharEntityID& id) {
    // Checked before the old body goes, so a wolf that is not owned leaves the player the one they have.
    if (!CharacterManager::Instance().HasCharacterWithID(id)) {
        engine::Log::Warning("PlayerSpawner: no owned wolf " + std::to_string(id.habitatID) + "/" +
                             std::to_string(id.index) + " to change to; the wolf in the world stays");
        return;
    }
    engine::GameObject* body = playerHorse.Get();
    if (!body) {
        SpawnAtRandomPoint(id);
        return;
    }
    const engine::Vector3 position = body->transform.Position();
    const engine::Quaternion rotation = body->transform.Rotation();
    if (!platform::RoomClient::IsInstalled() || !platform::RoomClient::Instance().Destroy(body))
        engine::Destroy(body);
    playerHorse.Reset();
    SpawnWolf(id, position, rotation);
}

void PlayerSpawner::SpawnWolf(const CharEntityID& id, const engine::Vector3& position,
                              const engine::Quaternion& rotation) {
    currentCharID = id;
    grewUp_.Disconnect();
    rebuildPending = false;
    const std::shared_ptr<CharacterEntity> wolf = CharacterManager::Instance().GetCharacter(id);
    if (!wolf) {
        engine::Log::Warning("PlayerSpawner: no owned wolf " + std::to_string(id.habitatID) + "/" +
                             std::to_string(id.index) + "; nothing to spawn");
        return;
    }
    WolfSpawner* builder = wolfSpawner.Get();
    if (!builder) {
        engine::Log::Error(
            "PlayerSpawner: no wolf body builder in the scene; the player's wolf is not spawned");
        return;
    }
    WolfBody* wolfBody = builder->SpawnPlayerWolf(*wolf, position, rotation);
    if (!wolfBody) return;
    engine::GameObject* body = &wolfBody->Owner();
    playerHorse = body;
    body->SetTag("Player");
    // The cub template is not the adult's: the body is rebuilt once the wolf grows up.
    grewUp_ = wolf->OnCharacterChangeToAdult.Subscribe([this] { rebuildPending = true; });

    if (MainViewNavigator* view = navigator.Get()) {
        view->SetPlayerHorse(body->GetComponent<AnimalMovement>());
        view->LookAtImmediately(body->transform);
        view->FollowHorse();
    }
    // The movement panel applies its selected speed; a scene without one runs.
    if (HorseAnimatorUIParent* panel = animatorUI.Get())
        panel->SetHorse(*body, *wolf);
    else if (auto* movement = body->GetComponent<AnimalMovement>())
        movement->SetTopSpeed(MovementSpeed::Run);
    // The other players' name labels over this body read its looks from these.
    IPlayerRoomProperties::Find().SetCurrentWolf(*wolf);
    if (IOversightHub* hub = oversightModel.Get()) hub->SetCurrentWolfTransform(body);
    PlayerSpawned.Raise(body->transform);
}

}  // namespace Kestrune
