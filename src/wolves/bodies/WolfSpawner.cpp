/*
 * Creates wolf bodies from prefab templates and sets them up for their role: local walker, owned
 * wolf, quest wolf, still display wolf or networked player body. The local variants all go through
 * SpawnLocalWolfBody, which places the body and applies its looks, and then add their own
 * component settings. Networked bodies are made by the room client instead and get their looks in
 * a separate step. The variants that start from a key or an owned wolf need the scene's
 * WolfModelDataHolder, and a failure at any stage is passed up as null.
 */
#include "wolves/bodies/WolfSpawner.h"

#include <string>

#include "abilities/LevelUpRewardsGenerator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/navigation/NavMeshAgent.h"
#include "locomotion/AnimalMovement.h"
#include "locomotion/AnimalMovementSounds.h"
#include "locomotion/FlyingAnimalMovement.h"
#include "platform/RoomClient.h"
#include "wolves/bodies/CharModelDataKey.h"
#include "wolves/bodies/CharacterModelData.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/HorseInteractable.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfModelDataHolder.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/ICharModelDataKey.h"

namespace Kestrune {

namespace {

// Looked up at each spawn, so no pointer to an earlier scene's holder is kept.
WolfModelDataHolder* Holder() {
    WolfModelDataHolder* holder = engine::Service<WolfModelDataHolder>::Find();
    if (!holder)
        engine::Log::Error("WolfSpawner: the scene has no WolfModelDataHolder; no wolf body is built");
    return holder;
}

// Disables the component if the body has one; templates without it pass through unchanged.
template <class T>
void SwitchOff(engine::GameObject& body) {
    if (T* component = body.GetComponent<T>()) component->SetEnabled(false);
}

}  // namespace

WolfBody* WolfSpawner::SpawnLocalWolfBody(const CharacterModelData& data, engine::GameObject* parent,
                                          const engine::Vector3& position,
                                          const engine::Quaternion& rotation) {
    // The looks name the template, so they must be complete before the body is made.
    const std::string name(WolfPrefabName(data.wolfPrefab));
    // Built under its parent at once, so the given pose is local as asked. Local templates carry no
    // networking components, so there are none to strip.
    engine::GameObject* body = engine::Prefabs::Instantiate(name, parent);
    if (!body) return nullptr;
    body->transform.SetLocalPosition(position);
    body->transform.SetLocalRotation(rotation);
    auto* wolfBody = body->GetComponent<WolfBody>();
    if (!wolfBody) {
        engine::Log::Error("WolfSpawner: the template '" + name + "' has no WolfBody");
        // The instance is already in the scene by now, so it is removed before giving up;
        // otherwise a wolf without looks would stay behind.
        engine::Destroy(body);
        return nullptr;
    }
    if (auto* movement = body->GetComponent<AnimalMovement>()) movement->IsLocal = true;
    // The wing state goes to the flight component before the looks are applied. A wolf gets wings
    // from its looks, not from its template.
    SetIsFlyingAnimal(*body, data.hasWings());
    wolfBody->SetModelData(data);
    return wolfBody;
}

WolfBody* WolfSpawner::SpawnLocalWolf(const CharacterModelData& data, engine::GameObject* parent,
                                      const engine::Vector3& position, const engine::Quaternion& rotation) {
    WolfBody* body = SpawnLocalWolfBody(data, parent, position, rotation);
    if (!body) return nullptr;
    if (auto* agent = body->Owner().GetComponent<engine::NavMeshAgent>()) {
        agent->SetEnabled(true);
        // The agent is warped to the transform's own position and not to the `position` argument,
        // which is relative to the parent. With an unrotated, unscaled parent at x = 10 and a
        // position of x = 2, the agent goes to x = 12.
        agent->Warp(body->Owner().transform.Position());
    }
    return body;
}

WolfBody* WolfSpawner::SpawnLocalPlayerWolf(const CharacterEntity& wolf, engine::GameObject* parent,
                                            const engine::Vector3& position,
                                            const engine::Quaternion& rotation) {
    WolfModelDataHolder* holder = Holder();
    if (!holder) return nullptr;
    // The looks come from the kind, while the wolf itself is passed in as the last argument, where
    // CreateCharModelData passes a level and personality from a key.
    CharacterModelData data(holder->GetWolfModelData(wolf.CharID()),
                            LevelUpRewardsGenerator::CreateLevelUpRewards(wolf.CharID()), wolf);
    WolfBody* body = SpawnLocalWolf(data, parent, position, rotation);
    // The body gets only a weak reference, so it does not keep the wolf alive. The wolf has to be
    // owned by a shared_ptr, or that reference is empty.
    if (body) body->SetOwnedWolf(wolf.weak_from_this());
    return body;
}

WolfBody* WolfSpawner::SpawnPlayerWolf(const CharacterEntity& wolf, const engine::Vector3& position,
                                       const engine::Quaternion& rotation) {
    WolfModelDataHolder* holder = Holder();
    if (!holder) return nullptr;
    CharacterModelData data(holder->GetWolfModelData(wolf.CharID()),
                            LevelUpRewardsGenerator::CreateLevelUpRewards(wolf.CharID()), wolf);
    // The network body comes back without looks, unlike a local one; SetModelDataNetwork on the
    // next step supplies them. `data` is moved there because this is its last use.
    WolfBody* body = SpawnNetworkWolfBody(data, position, rotation);
    if (!body) return nullptr;
    body->SetModelDataNetwork(wolf, std::move(data));
    engine::GameObject& object = body->Owner();
    if (auto* agent = object.GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(true);
    // The agent is enabled before the warp. Rotation is written last, so the body ends up facing
    // as asked whatever the warp did to it.
    if (auto* movement = object.GetComponent<AnimalMovement>()) movement->WarpTo(position);
    object.transform.SetRotation(rotation);
    return body;
}

WolfBody* WolfSpawner::SpawnNetworkWolfBody(const CharacterModelData& data, const engine::Vector3& position,
                                            const engine::Quaternion& rotation) {
    // Tested before Instance is called, so play without a room client ends in a logged null.
    if (!platform::RoomClient::IsInstalled()) {
        engine::Log::Error("WolfSpawner: no room client; no body is made in the room");
        return nullptr;
    }
    platform::RoomClient& room = platform::RoomClient::Instance();
    const std::string name(WolfPrefabName(data.wolfPrefab));
    engine::GameObject* object = room.Instantiate(name, position, rotation, 0);
    if (!object) return nullptr;
    auto* body = object->GetComponent<WolfBody>();
    if (!body) {
        engine::Log::Error("WolfSpawner: the template '" + name + "' has no WolfBody");
        // The room client made the object, so it is asked to destroy it first; the engine removes
        // it locally only when the room reports that it did not.
        if (!room.Destroy(object)) engine::Destroy(object);
        return nullptr;
    }
    // Only the wings are set here. A caller that wants the body dressed must apply the looks
    // itself, as SpawnPlayerWolf does.
    SetIsFlyingAnimal(*object, data.hasWings());
    return body;
}

WolfBody* WolfSpawner::SpawnNPCWolf(const ICharModelDataKey& key, engine::GameObject* parent,
                                    const engine::Vector3& position, const engine::Quaternion& rotation) {
    WolfModelDataHolder* holder = Holder();
    if (!holder) return nullptr;
    // Goes through the walking variant, so the agent is on and in place before the body is marked
    // as a quest wolf.
    WolfBody* body = SpawnLocalWolf(holder->CreateCharModelData(key), parent, position, rotation);
    if (!body) return nullptr;
    if (auto* interactable = body->Owner().GetComponent<HorseInteractable>())
        interactable->SetAsQuestHorse("");
    return body;
}

WolfBody* WolfSpawner::SpawnDisplayWolf(const ICharModelDataKey& key, engine::GameObject* parent,
                                        const engine::Vector3& position, const engine::Quaternion& rotation) {
    WolfModelDataHolder* holder = Holder();
    if (!holder) return nullptr;
    // Uses the plain body step and not SpawnLocalWolf, which would enable and warp the agent that
    // is switched off just below.
    WolfBody* body = SpawnLocalWolfBody(holder->CreateCharModelData(key), parent, position, rotation);
    if (!body) return nullptr;
    engine::GameObject& object = body->Owner();
    SwitchOff<engine::NavMeshAgent>(object);
    SwitchOff<HorseInteractable>(object);
    SwitchOff<AnimalMovement>(object);
    SwitchOff<AnimalMovementSounds>(object);
    // Added only if the template lacks one, so a body never ends up with two from this call.
    if (!object.GetComponent<DisplayHorseAnimator>()) object.AddComponent<DisplayHorseAnimator>();
    if (auto* flying = object.GetComponent<FlyingAnimalMovement>())
        flying->flightHeight = DISPLAY_FLIGHT_HEIGHT;
    return body;
}

// Meets the WolfDisplaySpawner interface by packing its arguments into a key and calling the
// overload above.
engine::GameObject* WolfSpawner::SpawnDisplayWolf(int kindId, Personality personality, int level,
                                                  engine::GameObject& parent) {
    WolfBody* body = SpawnDisplayWolf(CharModelDataKey(kindId, personality, level), &parent,
                                      engine::Vector3(0), engine::math::Identity());
    if (!body) return nullptr;
    // The jump comes after the body is fully built. A template without this animator still gives a
    // valid display wolf, only without the jump.
    if (auto* stationary = body->Owner().GetComponent<HorseStationaryAnimator>()) stationary->SpawnJump();
    return &body->Owner();
}

void WolfSpawner::SetIsFlyingAnimal(engine::GameObject& body, bool hasWings) {
    if (auto* flying = body.GetComponent<FlyingAnimalMovement>()) flying->isFlyingAnimal = hasWings;
}

// Removes the components outright, where SpawnDisplayWolf merely disables the agent and keeps the
// flight component with a low height. Use it only on bodies that will not need to walk or fly
// again.
void WolfSpawner::DestroyWolfMovementComponents(engine::GameObject& body) {
    if (auto* flying = body.GetComponent<FlyingAnimalMovement>()) engine::Engine::Get().Destroy(flying);
    if (auto* agent = body.GetComponent<engine::NavMeshAgent>()) engine::Engine::Get().Destroy(agent);
}

}  // namespace Kestrune
