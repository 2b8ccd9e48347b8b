#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "wolves/bodies/WolfDisplaySpawner.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class CharacterEntity;
class CharacterModelData;
class ICharModelDataKey;
class WolfBody;

// Builds every local wolf body from its looks. Position and rotation are local to the parent, or
// world values without one. Each returns the new body, or null (logged) when its template or the
// scene's looks holder is missing.
class WolfSpawner : public engine::Component, public WolfDisplaySpawner {
public:
    WolfBody* SpawnLocalWolfBody(const CharacterModelData& data, engine::GameObject* parent,
                                 const engine::Vector3& position, const engine::Quaternion& rotation);
    // A walking body: its navigation agent on and put at the body's place.
    WolfBody* SpawnLocalWolf(const CharacterModelData& data, engine::GameObject* parent,
                             const engine::Vector3& position, const engine::Quaternion& rotation);
    WolfBody* SpawnLocalPlayerWolf(const CharacterEntity& wolf, engine::GameObject* parent,
                                   const engine::Vector3& position, const engine::Quaternion& rotation);
    // A quest or cutscene wolf: walking, and marked as a quest wolf with no name.
    WolfBody* SpawnNPCWolf(const ICharModelDataKey& key, engine::GameObject* parent,
                           const engine::Vector3& position, const engine::Quaternion& rotation);
    // A motionless wolf for a screen: agent, interactable, movement and its sounds off, the idle
    // animator added, hovering at 0.01.
    WolfBody* SpawnDisplayWolf(const ICharModelDataKey& key, engine::GameObject* parent,
                               const engine::Vector3& position, const engine::Quaternion& rotation);

    // The player's body in the room, made for every player there (world pose): built from the wolf,
    // its looks sent to the others and its navigation agent on.
    WolfBody* SpawnPlayerWolf(const CharacterEntity& wolf, const engine::Vector3& position,
                              const engine::Quaternion& rotation);
    // A body made by the room service for everybody from the template the looks name (world pose,
    // group 0), with its wings set; it keeps its networking parts. Null (logged) without a room.
    WolfBody* SpawnNetworkWolfBody(const CharacterModelData& data, const engine::Vector3& position,
                                   const engine::Quaternion& rotation);

    // The reward list's preview: a display wolf at the parent's origin, playing its spawn jump.
    engine::GameObject* SpawnDisplayWolf(int kindId, Personality personality, int level,
                                         engine::GameObject& parent) override;

    static void SetIsFlyingAnimal(engine::GameObject& body, bool hasWings);
    // Display bodies of habitats and screens lose their flight and navigation altogether.
    static void DestroyWolfMovementComponents(engine::GameObject& body);

    static constexpr float DISPLAY_FLIGHT_HEIGHT = 0.01f;

private:
};

}  // namespace Kestrune
