/*
 * Registers the prefabs for creatures, their overlays and water splashes, and sets up the routes
 * and the spawner in the world. BuildCreature gives prey and fighting animals the same body, and
 * the registered builders then set what tells them apart. BuildCreatureRoutes turns named points
 * from the world geometry into route objects and records their parents in the Area.
 * BuildCreatureSpawning creates the spawner, the monitor and the activity controller and links
 * them to the area data, which must be set beforehand.
 */
#include "scenes/CreaturePrefabs.h"

#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshAreas.h"
#include "engine/navigation/WorldGeometry.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "locomotion/AnimalMovement.h"
#include "qte/QTEAssetLibrary.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/widgets/FloatingDamageOverlay.h"
#include "world/AnimalPrey.h"
#include "world/Area.h"
#include "world/AreaPreyActivityController.h"
#include "world/AreaUnlockController.h"
#include "world/AreaUnlockData.h"
#include "world/CreatureKinds.h"
#include "world/PatrolArea.h"
#include "world/PreyActivityRoute.h"
#include "world/PreyMonitor.h"
#include "world/PreyOverlay.h"
#include "world/PreyOverlaySpawner.h"
#include "world/PreySpawner.h"
#include "world/SinkAndDestroy.h"

namespace Kestrune {

namespace {

using engine::GameObject;

// Puts together what all creatures share: animator, navigation agent, movement, sinking after
// death and AnimalPrey. AnimalPrey is added last, so the other components are already on the
// object, and it is returned so that the caller can set the kind.
AnimalPrey* BuildCreature(GameObject* parent, std::string_view name, const char* controller, float speed) {
    GameObject* root = engine::CreateObject(std::string(name), parent);
    root->AddComponent<engine::Animator>(controller);
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->SetAngularSpeed(360);
    agent->SetAcceleration(8);
    agent->SetSpeed(speed);
    // Restricts the agent to the walker areas, so paths do not lead through other parts of the
    // navigation mesh.
    agent->SetAreaMask(engine::NavMeshAreas::kWalkerAreas);
    root->AddComponent<AnimalMovement>();
    root->AddComponent<SinkAndDestroy>();
    return root->AddComponent<AnimalPrey>();
}

GameObject* BuildPreyOverlay(GameObject* parent, const char* name, const char* button, bool withCost) {
    GameObject* root = engine::CreateObject(name, parent);
    root->AddComponent<engine::ui::Widget>();
    auto* overlay = root->AddComponent<PreyOverlay>();
    engine::ui::Button* tap = ButtonOn(Node(root, button), {});
    // The label is made on request only. An overlay without a cost, such as the battle one, leaves
    // energyCostLabel at its default, so code using it must allow for a missing label.
    if (withCost) overlay->energyCostLabel = Node(&tap->Owner(), "Cost")->AddComponent<engine::ui::Label>();
    return root;
}

}  // namespace

void RegisterCreaturePrefabs() {
    // The kinds are listed by hand, so a new kind of prey gets no prefab until it is added here.
    for (PreyType kind : {PreyType::Rabbit, PreyType::Sheep, PreyType::Gazelle, PreyType::Giraffe}) {
        const std::string name(CreatureKinds::PreyName(kind));
        // Kind and name are copied into the builder because it runs long after this loop's
        // variables are gone.
        engine::Prefabs::Register(name, [kind, name](GameObject* parent) {
            AnimalPrey* prey = BuildCreature(parent, name, "Prey", AnimalPrey::PATROL_SPEED);
            // Tagged by kind: a hunt quest's go and the tutorial look the nearest one up by its tag.
            prey->Owner().SetTag(name);
            prey->preyType = kind;
            // The lookup happens each time a creature is built, not at registration, so the
            // library need not be filled when this function runs.
            prey->QuickTimeEvent = QTE::QTEAssetLibrary::FindList(name);
            return &prey->Owner();
        });
    }
    for (const AreaRow& row : Area::AREA_TABLE) {
        // Rows without an animal have nothing to register, and the two wolf kinds are left out of
        // these prefabs on purpose of this test. Every other animal in the table gets a prefab, so
        // a new row needs no change here.
        if (row.animal == AnimalType::Null || row.animal == AnimalType::DoomshroudWolf ||
            row.animal == AnimalType::ArcticWolf)
            continue;
        const AnimalType kind = row.animal;
        const std::string name(CreatureKinds::AnimalName(kind));
        engine::Prefabs::Register(name, [kind, name](GameObject* parent) {
            AnimalPrey* animal = BuildCreature(parent, name, "FightingAnimal", AnimalPrey::PATROL_SPEED);
            animal->animalType = kind;
            // Fighting animals use the same component as prey, so this flag and the animal type
            // tell them apart. Unlike prey they get no tag and no quick-time list here.
            animal->isPrey = false;
            return &animal->Owner();
        });
    }
    engine::Prefabs::Register("HuntPreyOverlay", [](GameObject* parent) {
        // The hunt overlay asks for a cost label and the battle overlay does not. Their buttons
        // are named "Hunt" and "Battle", so a lookup by object name differs between the two.
        return BuildPreyOverlay(parent, "HuntPreyOverlay", "Hunt", true);
    });
    engine::Prefabs::Register("BattlePreyOverlay", [](GameObject* parent) {
        return BuildPreyOverlay(parent, "BattlePreyOverlay", "Battle", false);
    });
    // The splashes on the water under a moving body.
    for (const char* splash : {"Splash", "SplashBig"})
        engine::Prefabs::Register(
            splash, [splash](GameObject* parent) { return engine::CreateObject(splash, parent); });
    engine::Prefabs::Register("FloatingDamageOverlay", [](GameObject* parent) {
        GameObject* root = engine::CreateObject("FloatingDamageOverlay", parent);
        root->AddComponent<engine::ui::Label>();
        root->AddComponent<engine::ui::FloatingText>();
        root->AddComponent<FloatingDamageOverlay>();
        return root;
    });
}

// Builds a tree of the form Routes, area, PreyRoutes or AnimalRoutes, route, point. An area that
// the geometry does not know is skipped and gets no entry in the two maps, so readers must expect
// missing areas. A known area without routes still gets both parents, which then stay empty.
void BuildCreatureRoutes(GameObject* areasRoot, Area& area, const engine::WorldGeometry& geometry) {
    GameObject* routesRoot = engine::CreateObject("Routes", areasRoot);
    for (const auto& [kind, name] : EnumEntries<EnvironmentArea>::entries) {
        const auto* authored = geometry.FindArea(name);
        if (!authored) continue;
        GameObject* areaRoutes = engine::CreateObject(std::string(name), routesRoot);
        GameObject* preyParent = engine::CreateObject("PreyRoutes", areaRoutes);
        GameObject* animalParent = engine::CreateObject("AnimalRoutes", areaRoutes);
        area.preyRouteParentsByArea[kind] = preyParent;
        area.animalRouteParentsByArea[kind] = animalParent;
        // Route name to its object, in the order the asset first names them.
        std::map<std::string, GameObject*> routes;
        for (const auto& point : authored->points) {
            // Splits at the first dot. "PreyRoute1.Waypoint2" gives the route "PreyRoute1" and the
            // part "Waypoint2", and any later dot stays in the part. Points without a dot belong
            // to no route and are skipped.
            const auto dot = point.name.find('.');
            if (dot == std::string::npos) continue;
            const std::string routeName = point.name.substr(0, dot);
            const std::string part = point.name.substr(dot + 1);
            const bool prey = routeName.starts_with("PreyRoute");
            // Runs before the map is touched, so names with another prefix leave no empty entry in
            // it.
            if (!prey && !routeName.starts_with("AnimalRoute")) continue;
            // A name seen for the first time yields a null entry. The reference writes the new
            // route back into the map, so later points with the same name join that route instead
            // of making a second one.
            GameObject*& route = routes[routeName];
            if (!route) {
                route = engine::CreateObject(routeName, prey ? preyParent : animalParent);
                route->AddComponent<PatrolArea>();
                route->AddComponent<PreyActivityRoute>();
            }
            GameObject* node = engine::CreateObject(part, route);
            // Sets the position in world space, after the point has been given its parent, so the
            // parents' own placement does not shift it.
            node->transform.SetPosition(point.position);
            // Waypoints are appended in the order the geometry lists them, and the number in the
            // name is not read: if "Waypoint10" is listed before "Waypoint2", it comes first on
            // the route. A part with neither prefix still gets its object but is in no list.
            if (part.starts_with("Waypoint"))
                route->GetComponent<PatrolArea>()->waypoints.emplace_back(node);
            else if (part.starts_with("Escape"))
                route->GetComponent<PreyActivityRoute>()->viableEscapePoints.emplace_back(node);
        }
    }
}

// Copies areaUnlockData and areaData from `areas` as they are at this moment, so both must be set
// before the call.
AreaPreyActivityController* BuildCreatureSpawning(GameObject* world, AreaUnlockController& areas,
                                                  UIOverlayDisplayer* overlays) {
    GameObject* root = engine::CreateObject("PreySpawner", world);
    auto* spawner = root->AddComponent<PreySpawner>();
    // The creatures' parent stands beside the spawner under the world, not below it, so switching
    // the spawner's object off does not hide creatures already there.
    spawner->preyParent = engine::CreateObject("Creatures", world);
    spawner->uiDisplayer = overlays;
    root->AddComponent<PreyOverlaySpawner>()->overlayDisplayer = overlays;
    auto* monitor = root->AddComponent<PreyMonitor>();
    auto* controller = root->AddComponent<AreaPreyActivityController>();
    controller->preySpawner = spawner;
    controller->areaUnlockData = areas.areaUnlockData;
    controller->areaUnlockController = &areas;
    controller->areaData = areas.areaData;
    controller->preyMonitor = monitor;
    return controller;
}

}  // namespace Kestrune
