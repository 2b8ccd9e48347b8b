#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "ui/ports/InterfaceRef.h"
#include "wolves/bodies/IPlayerSpawner.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/roster/CharEntityID.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Kestrune {

class CharacterEntity;
class HorseAnimatorUIParent;
class MainViewNavigator;
class WolfSpawner;

// Puts the selected wolf's body into the room (built for every player; in the offline room only
// here), swaps it when the player picks another wolf, hands it to the camera and the hub, and
// announces it.
class PlayerSpawner : public engine::Component, public IPlayerSpawner {
public:
    // Editor data: its children are the spawn points, in order.
    engine::Ref<engine::GameObject> spawnPositionsParent;

    engine::GameObject* PlayerHorse() const { return playerHorse.Get(); }
    const CharEntityID& CurrentCharID() const { return currentCharID; }
    const std::vector<engine::Ref<engine::GameObject>>& SpawnPositions() const { return spawnPositions; }

    engine::Event<PlayerSpawner, engine::Transform&> PlayerSpawned;

    void SpawnPlayersWolf();
    // Keeps the old body's place; the others see the old body go and the new one come there.
    void ChangeWolf(const CharEntityID& id) override;
    // In the tutorial only the first two points are drawn.
    engine::GameObject* GetRandomSpawnPoint() const;
    void SpawnWolf(const CharEntityID& id, const engine::Vector3& position,
                   const engine::Quaternion& rotation);

    void OnBegin() override;
    // A wolf that grew up while in the world gets its adult body back in the Normal state.
    void OnFrame() override;
    void OnDestroy() override;

private:
    void SpawnAtRandomPoint(const CharEntityID& id);

    engine::Ref<engine::GameObject> playerHorse;
    CharEntityID currentCharID{-1, -1};
    std::vector<engine::Ref<engine::GameObject>> spawnPositions;
    InterfaceRef<IOversightHub> oversightModel;
    engine::Ref<MainViewNavigator> navigator;
    engine::Ref<WolfSpawner> wolfSpawner;
    engine::Ref<HorseAnimatorUIParent> animatorUI;
    engine::Connection joinedRoom_;
    engine::Connection disconnected_;
    engine::Connection connectionLost_;
    bool lostConnection_ = false;
    engine::Connection grewUp_;
    bool rebuildPending = false;
};

}  // namespace Kestrune
