/*
 * Turns the loaded world geometry into scene objects: navigation, colliders, the camera rig and
 * the spawn points. BuildWalkableWorld runs the whole sequence and passes one geometry to the
 * builders. Flat positions and sizes in that data are Vector2 values whose y is the world's z,
 * which the box helpers convert. Layers have to be registered before the camera's mask is looked
 * up by layer name.
 */
#include "scenes/WorldScene.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TouchCamera.h"
#include "engine/navigation/NavMeshAreas.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/navigation/WorldGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "world/JumpObstacleInteractable.h"
#include "world/MainViewNavigator.h"
#include "world/PlayerSpawner.h"
#include "world/WaterSplashTrigger.h"
#include "world/WorldLayers.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* WORLD_FILE = KESTRUNE_SOURCE_ASSETS_DIR "/world/MainScene.json";
// The rig looks down at 45 degrees from 20 up and 20 back: fully zoomed out it sees about 28 units.
const Vector3 CAMERA_OFFSET{0, 20, -20};
// Has to agree with CAMERA_OFFSET: 20 down over 20 forward is a slope of 45 degrees, so the centre
// of the view falls on the look-at point.
constexpr float CAMERA_PITCH = 45;
constexpr float ZOOM_MIN = 8;
// The length of CAMERA_OFFSET, the root of 20 * 20 + 20 * 20 = 800, so a new offset needs a new
// limit.
constexpr float ZOOM_MAX = 28.2842712f;
constexpr float GROUND_THICKNESS = 1;

// The box is placed by its centre but described by its bottom and top: from -1 to 3 it is centred
// at height 1 and is 4 tall. Top has to lie above bottom.
void AddBox(GameObject* parent, const std::string& name, Vector2 center, Vector2 size, float rotation,
            float bottom, float top, int layer) {
    GameObject* object = engine::CreateObject(name, parent);
    object->SetLayer(layer);
    object->transform.SetPosition({center.x, 0.5f * (bottom + top), center.y});
    object->transform.SetEulerAngles({0, rotation, 0});
    object->AddComponent<engine::BoxCollider>()->SetSize({size.x, top - bottom, size.y});
}

// The height is that of the upper surface, and the slab hangs below it: height 0 gives a box from
// -1 to 0.
void AddGround(GameObject* parent, const std::string& name, Vector2 min, Vector2 max, float height) {
    AddBox(parent, name, 0.5f * (min + max), max - min, 0, height - GROUND_THICKNESS, height,
           WorldLayers::TERRAIN);
}

}  // namespace

// The static local is filled on the first call and keeps a failed load too, so later calls return
// null without trying the file again.
const engine::WorldGeometry* MainWorldGeometry() {
    static const std::optional<engine::WorldGeometry> geometry = engine::WorldGeometry::Load(WORLD_FILE);
    return geometry ? &*geometry : nullptr;
}

engine::NavigationWorld* BuildWorldNavigation(GameObject* world, const engine::WorldGeometry& geometry) {
    auto* navigation = engine::CreateObject("Navigation", world)->AddComponent<engine::NavigationWorld>();
    navigation->Build(geometry);
    return navigation;
}

void BuildWorldColliders(GameObject* world, const engine::WorldGeometry& geometry) {
    GameObject* ground = engine::CreateObject("Ground", world);
    for (const auto& area : geometry.areas)
        AddGround(ground, area.name, area.groundMin, area.groundMax, area.height);
    for (const auto& extra : geometry.grounds)
        AddGround(ground, extra.name, extra.min, extra.max, extra.height);
    // Rocks start as deep as a ground slab of height 0, so no gap opens beneath them: a rock of
    // height 2 is a box 3 tall.
    for (const auto& rock : geometry.rocks)
        AddBox(ground, rock.name, rock.center, rock.size, rock.rotation, -GROUND_THICKNESS, rock.height,
               WorldLayers::TERRAIN);
    // Ground only flyers cross is water: its surface is the ground's top.
    GameObject* waters = engine::CreateObject("Water", world);
    for (const auto& extra : geometry.grounds) {
        if (extra.navArea != engine::NavMeshAreas::kFlyOver) continue;
        GameObject* water = engine::CreateObject(extra.name, waters);
        water->SetTag("Water");
        // The volume is centred on the surface and 2 tall, so at height 0.5 it reaches from -0.5
        // to 1.5. The solid slab below it was already added with the other grounds.
        water->transform.SetPosition(
            {0.5f * (extra.min.x + extra.max.x), extra.height, 0.5f * (extra.min.y + extra.max.y)});
        auto* volume = water->AddComponent<engine::BoxCollider>();
        volume->SetSize({extra.max.x - extra.min.x, 2, extra.max.y - extra.min.y});
        volume->SetTrigger(true);
        water->AddComponent<WaterSplashTrigger>();
    }
    // A tap on a jump sends the player's wolf over it, from the end nearer to it.
    GameObject* jumps = engine::CreateObject("JumpObstacles", world);
    for (const auto& link : geometry.jumpLinks) {
        GameObject* obstacle = engine::CreateObject(link.name, jumps);
        const Vector3 across = link.end - link.start;
        obstacle->transform.SetPosition(0.5f * (link.start + link.end));
        // The height difference is left out so that the box turns without tilting, its z axis
        // along the jump. A link from (0, 0, 0) to (3, 1, 4) gets a box 5 long and 2 high. The
        // ends must differ in x or z to give a direction.
        obstacle->transform.SetRotation(engine::math::LookRotation({across.x, 0, across.z}));
        auto* volume = obstacle->AddComponent<engine::BoxCollider>();
        volume->SetSize({2 * link.radius, std::abs(across.y) + 1, glm::length(Vector2(across.x, across.z))});
        volume->SetTrigger(true);
        // Both ends are in the link's own coordinates, not offsets from the midpoint. They are
        // added once the obstacle is placed and turned, as moving a parent later would carry its
        // children along.
        engine::CreateObject("Start", obstacle)->transform.SetPosition(link.start);
        engine::CreateObject("End", obstacle)->transform.SetPosition(link.end);
        obstacle->AddComponent<JumpObstacleInteractable>();
    }
    GameObject* walls = engine::CreateObject("Obstacles", world);
    for (const auto& obstacle : geometry.obstacles)
        AddBox(walls, obstacle.name, obstacle.center, obstacle.size, obstacle.rotation, 0, obstacle.height,
               0);
}

MainViewNavigator* BuildMainCameraRig(const engine::WorldGeometry& geometry) {
    GameObject* rig = engine::CreateObject("MainCamera");
    rig->SetTag(engine::Camera::kMainCameraTag);
    Vector3 lookAt{0, 0, 0};
    // Both corners start at the origin, so the bounds always include it: a single area from (10,
    // 10) to (30, 20) gives (0, 0) to (30, 20).
    Vector2 min{0, 0}, max{0, 0};
    for (const auto& area : geometry.areas) {
        min = glm::min(min, area.groundMin);
        max = glm::max(max, area.groundMax);
    }
    // Without a "Home" area or its "CameraLookAt" point the rig looks at the origin.
    if (const auto* home = geometry.FindArea("Home"))
        if (const auto* point = home->FindPoint("CameraLookAt")) lookAt = point->position;
    rig->transform.SetPosition(lookAt + CAMERA_OFFSET);
    rig->transform.SetEulerAngles({CAMERA_PITCH, 0, 0});
    rig->AddComponent<engine::Camera>();
    auto* touch = rig->AddComponent<engine::TouchCamera>();
    touch->SetBoundaryMin(min);
    touch->SetBoundaryMax(max);
    touch->SetCamZoomLimits(ZOOM_MIN, ZOOM_MAX);
    auto* navigator = rig->AddComponent<MainViewNavigator>();
    navigator->moveToParticleEffect = "MoveToMarker";
    navigator->raycastLayerMask = engine::LayerMask::GetMask({"Default", "terrain", "Horse"});
    return navigator;
}

GameObject* BuildPlayerSpawnPoints(GameObject* world, const engine::WorldGeometry& geometry) {
    GameObject* parent = engine::CreateObject("PlayerSpawnPoints", world);
    for (const auto& point : geometry.playerSpawnPoints) {
        GameObject* spawn = engine::CreateObject(point.name, parent);
        spawn->transform.SetPosition(point.position);
        spawn->transform.SetEulerAngles({0, point.facing, 0});
    }
    return parent;
}

PlayerSpawner* BuildPlayerSpawner(GameObject* world, GameObject* spawnPoints) {
    auto* spawner = engine::CreateObject("PlayerSpawner", world)->AddComponent<PlayerSpawner>();
    spawner->spawnPositionsParent = spawnPoints;
    return spawner;
}

// Without geometry this stops before creating an object, so the world is never left half built;
// only the layers are registered by then.
MainViewNavigator* BuildWalkableWorld(GameObject* world) {
    WorldLayers::Register();
    const engine::WorldGeometry* geometry = MainWorldGeometry();
    if (!geometry) return nullptr;
    BuildWorldNavigation(world, *geometry);
    BuildWorldColliders(world, *geometry);
    MainViewNavigator* navigator = BuildMainCameraRig(*geometry);
    BuildPlayerSpawner(world, BuildPlayerSpawnPoints(world, *geometry));
    return navigator;
}

}  // namespace Kestrune
