/*
 * Builds the main scene's area objects from the authored geometry, and registers the builders of
 * two label prefabs. BuildAreas makes a holder node for each sort of area part and fills the maps
 * of one Area component, keyed by area kind. That same Area then goes to the overlay spawner and
 * the unlock controller. Enum names tie the code to the geometry: an area without authored data
 * gets no points, and a blockade with an unknown area name is skipped.
 */
#include "scenes/AreaScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/navigation/WorldGeometry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "scenes/CreaturePrefabs.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/LevelStars.h"
#include "world/Area.h"
#include "world/AreaBlockade.h"
#include "world/AreaLockOverlaySpawner.h"
#include "world/AreaLockedOverlay.h"
#include "world/AreaUnlockController.h"
#include "world/AreaUnlockData.h"
#include "world/FollowTextGenerator.h"
#include "world/PlayerNameOverlay.h"

namespace Kestrune {

namespace {

using engine::GameObject;

// The name is a localized label whose term starts empty, while level and cost are plain labels.
// Whoever spawns the overlay has to supply all three texts.
GameObject* BuildAreaLockedOverlay(GameObject* parent) {
    GameObject* root = engine::CreateObject("AreaLockedOverlay", parent);
    root->AddComponent<engine::ui::Widget>();
    auto* overlay = root->AddComponent<AreaLockedOverlay>();
    overlay->areaNameLabel = TermLabel(root, "AreaName", {});
    overlay->levelUnlockedLabel = Node(root, "Level")->AddComponent<engine::ui::Label>();
    overlay->unlockButton = ButtonOn(Node(root, "Unlock"), {});
    // Hung below the button's own node, so the price moves and hides together with the button.
    overlay->areaUnlockCostLabel =
        Node(&overlay->unlockButton->Owner(), "Cost")->AddComponent<engine::ui::Label>();
    return root;
}

// The point is set as a world position, so the parent's placement does not shift it. The facing
// turns the node about the vertical axis alone: a facing of 90 gives the angles {0, 90, 0}, and
// the node stays upright.
GameObject* PointNode(GameObject* parent, const std::string& name,
                      const engine::WorldGeometry::Point& point) {
    GameObject* node = engine::CreateObject(name, parent);
    node->transform.SetPosition(point.position);
    node->transform.SetEulerAngles({0, point.facing, 0});
    return node;
}

// The name label over a wolf: its name and a row of three evolution stars.
GameObject* BuildFollowLabel(GameObject* parent) {
    GameObject* root = engine::CreateObject("FollowLabel", parent);
    root->AddComponent<engine::ui::Widget>();
    auto* overlay = root->AddComponent<PlayerNameOverlay>();
    overlay->nameLabelLocalized = TermLabel(root, "Name", {});
    // Both fields lead to the same node: one is its localizing component, the other the plain
    // Label beside it.
    overlay->nameLabel = overlay->nameLabelLocalized->Owner().GetComponent<engine::ui::Label>();
    GameObject* stars = Node(root, "Stars");
    // Names count from 1, so a maximum of 3 gives Star1, Star2 and Star3. The sprites are made
    // before LevelStars joins their parent, so they are there however early it looks for them.
    for (int i = 1; i <= FollowTextGenerator::MAX_STARS; ++i)
        Node(stars, "Star" + std::to_string(i))->AddComponent<engine::ui::Sprite>();
    overlay->evolutionLevelStars = stars->AddComponent<LevelStars>();
    return root;
}

}  // namespace

void RegisterAreaPrefabs() {
    engine::Prefabs::Register("AreaLockedOverlay", BuildAreaLockedOverlay);
    engine::Prefabs::Register("FollowLabel", BuildFollowLabel);
}

AreaUnlockController* BuildAreas(GameObject* world, const engine::WorldGeometry& geometry,
                                 UIOverlayDisplayer* overlays) {
    GameObject* root = engine::CreateObject("Areas", world);
    auto* area = root->AddComponent<Area>();
    GameObject* blockades = engine::CreateObject("Blockades", root);
    GameObject* clouds = engine::CreateObject("Clouds", root);
    GameObject* oceans = engine::CreateObject("Ocean", root);
    GameObject* points = engine::CreateObject("Points", root);
    // Walks the enum and not the geometry, so an area gets its cloud and ocean nodes even if
    // nothing was authored for it.
    for (const auto& [kind, name] : EnumEntries<EnvironmentArea>::entries) {
        const std::string areaName(name);
        // Home has neither clouds nor ocean, but it still goes on to the point lookup below. Code
        // reading these two maps has to expect no entry for it.
        if (kind != EnvironmentArea::Home) {
            area->cloudParentByArea[kind] = engine::CreateObject(areaName, clouds);
            GameObject* ocean = engine::CreateObject(areaName, oceans);
            // The ocean starts switched off, while the cloud node beside it stays on.
            ocean->SetActive(false);
            area->oceanParentByArea[kind] = ocean;
        }
        const auto* authored = geometry.FindArea(areaName);
        if (!authored) continue;
        GameObject* areaPoints = engine::CreateObject(areaName, points);
        // Either point may be absent from the geometry. The map then has no entry for that area,
        // and not a null one.
        if (const auto* lock = authored->FindPoint("LockOverlay"))
            area->overlaySpawnPointsByArea[kind] = PointNode(areaPoints, "LockOverlay", *lock);
        if (const auto* arena = authored->FindPoint("BattleArena"))
            area->battleArenaOrientationTransforms[kind] = PointNode(areaPoints, "BattleArena", *arena);
    }
    for (const auto& blockade : geometry.blockades) {
        const auto kind = EnvironmentAreaFromName(blockade.area);
        if (!kind) continue;
        // The lookup adds an empty entry for an area's first blockade, and the next line fills it
        // once. Two blockades of one area thus share a parent, and an area without blockades has
        // no entry.
        auto& parent = area->blockadeParentByArea[*kind];
        if (!parent) parent = engine::CreateObject(blockade.area, blockades);
        GameObject* node = engine::CreateObject(blockade.name, parent.Get());
        // The centre is a point on the ground plane, so its y becomes the world's z: a centre of
        // (3, 7) puts the node at {3, 0, 7}.
        node->transform.SetPosition({blockade.center.x, 0, blockade.center.y});
        node->AddComponent<AreaBlockade>();
    }

    BuildCreatureRoutes(root, *area, geometry);

    auto* data = root->AddComponent<AreaUnlockData>();
    auto* spawner = root->AddComponent<AreaLockOverlaySpawner>();
    spawner->uiOverlayDisplayer = overlays;
    spawner->areaData = area;
    auto* controller = root->AddComponent<AreaUnlockController>();
    // Spawner and controller must hold the same Area, or overlays would be placed from other maps
    // than the ones the controller works on.
    controller->areaData = area;
    controller->areaUnlockData = data;
    controller->areaLockOverlaySpawner = spawner;
    return controller;
}

}  // namespace Kestrune
