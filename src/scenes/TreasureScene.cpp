/*
 * Turns a treasure asset into prefabs and live scene objects. BuildTreasures registers one prefab
 * per collectable template, places the spawn points under a root, then gives the spawner the names
 * of those prefabs, so spawner and templates meet only through the names. A null asset builds
 * nothing, and without a UI root the treasures still exist while their message component has no
 * panel or label.
 */
#include "scenes/TreasureScene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/UIParent.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "world/Collectable.h"
#include "world/MainViewCollectableSpawner.h"
#include "world/MainViewCollectableUI.h"
#include "world/TreasureAssets.h"

namespace Kestrune {

namespace {

constexpr const char* TREASURE_ANIMATION = "Treasure";

}  // namespace

void RegisterTreasureTemplates(const TreasureAssets& assets) {
    for (const TreasureAssets::Template& kind : assets.collectables) {
        // The factory runs after this loop has moved on, so it captures its own copies of the
        // template, size, particle and sound rather than references into `assets`.
        engine::Prefabs::Register(
            kind.name, [kind, size = assets.triggerSize, particle = assets.collectParticle,
                        sound = assets.collectSound](engine::GameObject* parent) {
                engine::GameObject* root = engine::CreateObject(kind.name, parent);
                auto* volume = root->AddComponent<engine::BoxCollider>();
                volume->SetSize({size, size, size});
                // Raised by half its height so that the box rests on the object's origin: a size
                // of 2 puts the centre at y 1 and the box spans 0 to 2.
                volume->SetCenter({0, 0.5f * size, 0});
                volume->SetTrigger(true);
                engine::CreateObject("Model", root)->AddComponent<engine::Animator>(TREASURE_ANIMATION);
                auto* treasure = root->AddComponent<Collectable>();
                treasure->collectableType = kind.type;
                treasure->collectParticlePrefab = particle;
                treasure->collectSound = sound;
                return root;
            });
    }
}

MainViewCollectableSpawner* BuildTreasures(engine::GameObject* world, engine::GameObject* uiRoot,
                                           const TreasureAssets* assets) {
    if (!assets) return nullptr;
    RegisterTreasureTemplates(*assets);
    engine::GameObject* root = engine::CreateObject("Treasures", world);
    for (const TreasureAssets::Point& point : assets->spawnPoints) {
        engine::GameObject* spawn = engine::CreateObject(point.name, root);
        spawn->transform.SetPosition(point.position);
        spawn->transform.SetEulerAngles({0, point.facing, 0});
    }
    auto* spawner = root->AddComponent<MainViewCollectableSpawner>();
    spawner->collectablesPerGroup = assets->collectablesPerGroup;
    // Uses the same `kind.name` that was registered above; a name that differed would match no
    // prefab.
    for (const TreasureAssets::Template& kind : assets->collectables)
        spawner->collectablePrefabs.push_back(kind.name);

    auto* message = root->AddComponent<MainViewCollectableUI>();
    if (uiRoot) {
        engine::GameObject* panel = Node(uiRoot, "TreasureMessage");
        auto* group = panel->AddComponent<UIParent>();
        group->belongsToView = false;
        message->collectableUIParent = group;
        // The empty term leaves the label without text until something sets it.
        message->remainingTreasuresLabel = TermLabel(Faded(panel, "Message"), "Label", "");
    }
    return spawner;
}

}  // namespace Kestrune
