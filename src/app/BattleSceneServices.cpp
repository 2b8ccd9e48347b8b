/*
 * Supplies a battle scene with its ability effects, the quick-time manager for the action queue,
 * and the bodies of animals and wolves. OnBegin lends the queue objects it uses through plain
 * pointers, and OnDestroy takes the quick-time one back and withdraws the services. Both spawn
 * methods go through SpawnBody, which differs by name, animator and controller type.
 */
#include "app/BattleSceneServices.h"

#include <string>

#include "abilities/AnimalType.h"
#include "battle/ActionExecutionHandler.h"
#include "battle/BattleAbility.h"
#include "battle/BattleElephantController.h"
#include "battle/BattleMovement.h"
#include "battle/BattleParticleEffects.h"
#include "battle/BattleWolfController.h"
#include "battle/QTEHandlerQuickTime.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "qte/QTEHandlerMain.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/roster/CharacterEntity.h"
#include "world/CreatureKinds.h"

namespace Kestrune {

namespace {

// A kind without a name, and Null, fall back to "Animal", so the object and display names are not
// empty.
std::string AnimalName(AnimalType kind) {
    const std::string_view name = CreatureKinds::AnimalName(kind);
    return name.empty() || kind == AnimalType::Null ? "Animal" : std::string(name);
}

}  // namespace

BattleSceneServices::BattleSceneServices() : effects_(std::make_unique<BattleParticleEffects>()) {}

BattleSceneServices::~BattleSceneServices() {
    // The effects are no scene object the locator could see go; a rig destroyed before it was
    // created never ran OnDestroy.
    engine::Service<IAbilityEffects>::Unregister(effects_.get());
}

IAbilityEffects* BattleSceneServices::Effects() const {
    return effects_.get();
}

void BattleSceneServices::OnBegin() {
    // Without a queue there is nobody to lend to, so neither the manager is created nor the card
    // bank looked up.
    ActionExecutionHandler* queue = actionExecutionHandler.Get();
    if (!queue) return;
    // Without its handler each blow logs that it has none and counts as fully played.
    quickTime_ = std::make_unique<QTEHandlerQuickTime>(quickTimeHandler.Get());
    // The queue gets a plain pointer while quickTime_ keeps ownership, so the pointer must be
    // cleared before this object goes; OnDestroy does that.
    queue->quickTimeManager = quickTime_.get();
    // If no hub is registered, the queue's cardBank keeps the value it had.
    if (IOversightHub* hub = engine::Service<IOversightHub>::Find())
        queue->cardBank = hub->GetAbilityCardBank();
}

void BattleSceneServices::OnDestroy() {
    if (ActionExecutionHandler* queue = actionExecutionHandler.Get()) queue->quickTimeManager = nullptr;
    engine::Service<IBattleBodySpawner>::Unregister(this);
    engine::Service<IAbilityEffects>::Unregister(effects_.get());
}

BattleEntityController* BattleSceneServices::SpawnBody(const std::string& name, const char* animator,
                                                       bool inPlace, const engine::Vector3& position,
                                                       const engine::Quaternion& rotation) {
    engine::Engine& engine = Owner().OwnerEngine();
    BattleEntityController* controller = nullptr;
    engine.BeginBatch();
    // One counter serves animals and wolves alike, so names stay distinct: with bodies_ at 4, the
    // next wolf is "Wolf_5" and an unnamed animal after it "Animal_6".
    engine::GameObject* body = engine.CreateObject(name + "_" + std::to_string(++bodies_));
    body->transform.SetPosition(position);
    body->transform.SetRotation(rotation);
    body->AddComponent<engine::Animator>(animator);
    body->AddComponent<BattleMovement>();
    body->AddComponent<engine::BoxCollider>();
    // The controller comes last, when the animator, movement and collider are already on the
    // object. SpawnAnimal asks for the in-place one for the elephant alone; other animals share
    // the wolf controller.
    if (inPlace)
        controller = body->AddComponent<BattleElephantController>();
    else
        controller = body->AddComponent<BattleWolfController>();
    engine.EndBatch();
    return controller;
}

BattleEntityController* BattleSceneServices::SpawnAnimal(AnimalType kind, const engine::Vector3& position,
                                                         const engine::Quaternion& rotation) {
    BattleEntityController* body =
        SpawnBody(AnimalName(kind), "FightingAnimal", kind == AnimalType::Elephant, position, rotation);
    // Set after the batch has ended, so code that runs during SpawnBody does not see this name
    // yet.
    if (body) body->displayName = AnimalName(kind);
    return body;
}

BattleEntityController* BattleSceneServices::SpawnWolf(const CharacterEntity& wolf,
                                                       const engine::Vector3& position,
                                                       const engine::Quaternion& rotation) {
    // "Wolf" serves both as the object name's prefix and as the animator; false selects
    // BattleWolfController.
    return SpawnBody("Wolf", "Wolf", false, position, rotation);
}

}  // namespace Kestrune
