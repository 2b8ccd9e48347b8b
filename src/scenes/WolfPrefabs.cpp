#include "scenes/WolfPrefabs.h"

#include <memory>
#include <string>

#include "battle/BattleIdleEnteredSMB.h"
#include "core/effects/ParticleManager.h"
#include "core/sound/LoopSoundBehaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshAreas.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "locomotion/AnimalMovement.h"
#include "locomotion/AnimalMovementSounds.h"
#include "locomotion/AttackEndSMB.h"
#include "locomotion/FlyingAnimalMovement.h"
#include "wolves/bodies/AnimalAnimStateMonitor.h"
#include "wolves/bodies/AnimationManager.h"
#include "wolves/bodies/AnimatorGameStateBehaviour.h"
#include "wolves/bodies/BodyPart.h"
#include "wolves/bodies/BodyPartNames.h"
#include "wolves/bodies/HorseInteractable.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/bodies/StationaryHorseBehaviour.h"
#include "wolves/bodies/TakeOffBehaviour.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfModelDataHolder.h"
#include "wolves/bodies/WolfModelDataLibrary.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/roster/WolfPrefab.h"
#include "world/WorldLayers.h"

namespace Kestrune {

namespace {

using engine::GameObject;

struct TemplateLayout {
    WolfPrefab prefab;
    float scale;
};

// A cub is a smaller body; the second adult build has a heavier frame.
constexpr TemplateLayout TEMPLATES[] = {
    {WolfPrefab::WolfCub, 0.6f},
    {WolfPrefab::WolfAdult, 1.0f},
    {WolfPrefab::WolfAdult2, 1.1f},
};

// Every template carries every part, so each cosmetic reward shows whatever the age; Body and Eyes
// show from the start, the extra parts wait for their reward.
void BuildParts(GameObject& root, WolfBody& body, const std::string& templateName) {
    GameObject* model = engine::CreateObject("Model", &root);
    for (std::size_t i = 0; i < BODY_PART_NAMES.size(); ++i) {
        const auto part = static_cast<BodyPartNames>(i);
        const std::string partName(BodyPartName(part));
        GameObject* object = engine::CreateObject(partName, model);
        auto* renderer = object->AddComponent<engine::Renderer>();
        renderer->materials.push_back(engine::Material{templateName + "_" + partName});
        auto* bodyPart = object->AddComponent<BodyPart>();
        if (part == BodyPartNames::Body) {
            // The tail mesh wears the body's material.
            GameObject* tail = engine::CreateObject("Tail", object);
            bodyPart->extraRenderers.push_back(tail->AddComponent<engine::Renderer>());
        }
        body.bodyParts.emplace(part, bodyPart);
        if (part != BodyPartNames::Body && part != BodyPartNames::Eyes) object->SetActive(false);
    }
}

// The footstep loops of every wolf; a clip list without them leaves the wolf silent.
void AssignFootsteps(AnimalMovementSounds& sounds) {
    const auto& clips = engine::AudioClipLibrary::Shared();
    const auto clip = [&clips](std::string_view name) { return clips.Has(name) ? clips.Get(name) : nullptr; };
    sounds.walking = clip("footstepsWalk");
    sounds.running = clip("footstepsRun");
    sounds.inWaterWalk = clip("footstepsWaterWalk");
    sounds.inWaterFast = clip("footstepsWaterRun");
    sounds.jump = clip("wolfJump");
}

// About a wolf's size at scale 1: shoulder height and body length.
constexpr engine::Vector3 WOLF_HIT_BOX{0.8f, 1.2f, 1.8f};

GameObject* BuildWolfTemplate(const TemplateLayout& layout, GameObject* parent) {
    const std::string name(WolfPrefabName(layout.prefab));
    GameObject* root = engine::CreateObject(name, parent);
    root->transform.SetLocalScale(engine::Vector3(layout.scale));
    root->AddComponent<engine::Animator>("Wolf");
    // Where the state behaviours play their sounds.
    root->AddComponent<engine::AudioSource>();
    auto* body = root->AddComponent<WolfBody>();
    root->AddComponent<HorseStationaryAnimator>();
    root->AddComponent<AnimationManager>();
    // The winged movement is the walking one as well; a body without wings never lifts off.
    root->AddComponent<FlyingAnimalMovement>();
    auto* footsteps = root->AddComponent<AnimalMovementSounds>();
    AssignFootsteps(*footsteps);
    root->AddComponent<HorseInteractable>();
    // What a tap on the wolf hits, and what touches escorts and triggers.
    WorldLayers::Register();
    root->SetLayer(WorldLayers::HORSE);
    auto* hitBox = root->AddComponent<engine::BoxCollider>();
    hitBox->SetSize(WOLF_HIT_BOX);
    hitBox->SetCenter({0, 0.5f * WOLF_HIT_BOX.y, 0});
    // Walking bodies switch it on when they are placed.
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->SetAngularSpeed(360);
    // Walkers keep off the flyers' areas; a lift-off adds them (FlyingAnimalMovement).
    agent->SetAreaMask(engine::NavMeshAreas::kWalkerAreas);
    agent->SetEnabled(false);
    BuildParts(*root, *body, name);
    return root;
}

void RegisterStateBehaviours() {
    engine::StateBehaviourRegistry::Register("AnimatorGameStateBehaviour", [] {
        auto behaviour = std::make_unique<AnimatorGameStateBehaviour>();
        behaviour->defaultAttributes.modifySpeedMultiplier = true;
        behaviour->defaultAttributes.speedMultiplierValue = 1;
        return behaviour;
    });
    engine::StateBehaviourRegistry::Register<StationaryHorseBehaviour>("StationaryHorseBehaviour");
    engine::StateBehaviourRegistry::Register<TakeOffBehaviour>("TakeOffBehaviour");
    engine::StateBehaviourRegistry::Register<AttackEndSMB>("AttackEndSMB");
    LoopSoundBehaviour::Register();
    BattleIdleEnteredSMB::Register();
}

}  // namespace

void RegisterWolfPrefabs() {
    RegisterStateBehaviours();
    for (const TemplateLayout& layout : TEMPLATES)
        engine::Prefabs::Register(std::string(WolfPrefabName(layout.prefab)),
                                  [layout](GameObject* parent) { return BuildWolfTemplate(layout, parent); });
}

void BuildWolfServices() {
    GameObject* services = engine::CreateObject("WolfServices");
    services->AddComponent<WolfModelDataHolder>()->FillFromLibrary();
    services->AddComponent<WolfSpawner>();
}

void BuildParticleManager() {
    engine::CreateObject("ParticleManager")->AddComponent<ParticleManager>();
}

void BuildAnimStateMonitor() {
    engine::CreateObject("AnimalAnimStateMonitor")->AddComponent<AnimalAnimStateMonitor>();
}

}  // namespace Kestrune
