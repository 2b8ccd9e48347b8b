// Building the navigation mesh of the whole main-scene world, and one frame of 40 bodies walking
// over it (every territory open) against the same frame with the 40 bodies standing idle. Each body
// is what the game walks: an agent, an animator and the game's locomotion (which casts its ground
// ray every frame against the world's colliders). Then one frame of the world's creatures: every
// territory open and populated (each creature on its route with its behaviour and tap overlay), the
// player's wolf walking, as a cost per creature against the walking frame's cost per body.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "BenchReport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/navigation/WorldGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "locomotion/AnimalMovement.h"
#include "scenes/AreaScene.h"
#include "scenes/CreaturePrefabs.h"
#include "scenes/SceneServices.h"
#include "scenes/WolfPrefabs.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/widgets/FollowTargetGenerator.h"
#include "world/AreaPreyActivityController.h"
#include "world/AreaUnlockController.h"
#include "world/PreyMonitor.h"
#include "world/WorldLayers.h"

namespace {

// The count also divides the walking frame's time in main, so the cost per body stays right when
// it changes.
constexpr int kAgents = 40;
constexpr double kFrame = 0.016;
const char* const kWorldFile = KESTRUNE_SOURCE_ASSETS_DIR "/world/MainScene.json";

// The file is read once, on first use, and every scene shares the result. The loaded value is
// dereferenced without a test, so main must have checked that the file loads before any benchmark
// runs.
const engine::WorldGeometry& World() {
    static const engine::WorldGeometry world = *engine::WorldGeometry::Load(kWorldFile);
    return world;
}

// Places every agent can walk to: the named points and region centres of every area.
std::vector<engine::Vector3> Goals() {
    std::vector<engine::Vector3> goals;
    for (const auto& area : World().areas) {
        for (const auto& point : area.points) goals.push_back(point.position);
        for (const auto& region : area.regions) {
            // Region corners are 2D, and their second coordinate becomes world z. Corners (2, 4)
            // and (6, 10) give the goal (4, 0, 7).
            const engine::Vector2 centre = 0.5f * (region.min + region.max);
            goals.emplace_back(centre.x, 0, centre.y);
        }
    }
    return goals;
}

// A world of ground boxes and navigation mesh with kAgents bodies on it. Bodies stand still until
// SendOn gives them a goal, which is the only difference between the idle and the walking
// benchmark. The goals list must not be empty, since both the constructor and SendOn take a
// remainder by its size.
struct Scene {
    engine::Engine engine;
    engine::NavigationWorld* world = nullptr;
    std::vector<engine::NavMeshAgent*> agents;
    std::vector<Kestrune::AnimalMovement*> bodies;
    std::vector<engine::Vector3> goals = Goals();
    std::size_t nextGoal = 0;

    Scene() {
        Kestrune::WorldLayers::Register();
        world = engine.CreateObject("Navigation")->AddComponent<engine::NavigationWorld>();
        world->Build(World());
        for (const auto& area : World().areas) {
            auto* ground = engine.CreateObject(area.name);
            ground->SetLayer(Kestrune::WorldLayers::TERRAIN);
            const engine::Vector2 centre = 0.5f * (area.groundMin + area.groundMax);
            const engine::Vector2 size = area.groundMax - area.groundMin;
            // The box is 1 unit thick and centred half a unit below the area's height, so its top
            // face lies at that height: for height 3 the centre is at 2.5 and the top at 3.
            ground->transform.SetPosition({centre.x, area.height - 0.5f, centre.y});
            ground->AddComponent<engine::BoxCollider>()->SetSize({size.x, 1, size.y});
        }
        for (const auto& blockade : World().blockades) world->SetBlockadeOpen(blockade.name, true);
        for (int i = 0; i < kAgents; ++i) {
            auto* body = engine.CreateObject("agent");
            // Starts wrap round when there are fewer goals than bodies, and the small offset
            // spreads bodies that share one. With 10 goals, body 13 starts at goal 3, moved by (1,
            // 0, 3).
            const engine::Vector3 start = goals[static_cast<std::size_t>(i) % goals.size()];
            body->transform.SetPosition(start + engine::Vector3(float(i % 3), 0, float(i % 5)));
            auto* agent = body->AddComponent<engine::NavMeshAgent>();
            agent->SetAcceleration(40);
            agent->SetAreaMask(engine::NavMeshAreas::Mask({"Walkable", "Jump"}));
            // Odd bodies are running wolves and even ones walking prey, which makes 20 of each.
            body->AddComponent<engine::Animator>(i % 2 ? "Wolf" : "Prey");
            auto* movement = body->AddComponent<Kestrune::AnimalMovement>();
            movement->IsLocal = true;
            movement->SetTopSpeed(i % 2 ? Kestrune::MovementSpeed::Run : Kestrune::MovementSpeed::Walk);
            agents.push_back(agent);
            bodies.push_back(movement);
        }
        // The first frame of the new objects is stepped here, so that it does not fall into a
        // timed loop.
        engine.Step(kFrame);
    }
    // The cursor is shared by all bodies and moves before it is used. With 10 goals, successive
    // calls pick 7, 4, 1, 8 and so on, so bodies sent in a row head for different places. Every
    // goal is reached only if their number is not a multiple of 7.
    void SendOn(std::size_t i) {
        nextGoal = (nextGoal + 7) % goals.size();
        bodies[i]->MoveToPosition(goals[nextGoal]);
    }
};

// The walking scene's world with the game's creature spawning on it, every territory open.
struct CreatureScene {
    Scene walk;
    Kestrune::AreaPreyActivityController* activity = nullptr;
    Kestrune::PreyMonitor* monitor = nullptr;
    Kestrune::AnimalMovement* wolf = nullptr;
    std::size_t creatures = 0;

    // The order is the setup's dependency chain: spare bodies go, prefabs are registered, the
    // camera, overlays, areas and spawning are built in one batch, and only then are the areas
    // opened and the prey switched on.
    CreatureScene() {
        // Only the player's wolf walks besides the creatures.
        for (std::size_t i = 1; i < walk.bodies.size(); ++i) walk.engine.Destroy(&walk.bodies[i]->Owner());
        wolf = walk.bodies.front();
        // One body is left, so from here on SendOn may be called with index 0 only.
        walk.bodies.resize(1);
        Kestrune::RegisterWolfPrefabs();
        Kestrune::RegisterCreaturePrefabs();
        Kestrune::RegisterAreaPrefabs();
        walk.engine.BeginBatch();
        auto* camera = walk.engine.CreateObject("MainCamera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->transform.SetPosition({0, 20, -20});
        camera->transform.SetEulerAngles({45, 0, 0});
        camera->AddComponent<engine::Camera>();
        auto* ui = walk.engine.CreateObject("UI");
        ui->AddComponent<Kestrune::FollowTargetGenerator>()->followTargetParent =
            walk.engine.CreateObject("Overlays", ui);
        auto* overlays = ui->AddComponent<Kestrune::UIOverlayDisplayer>();
        Kestrune::BuildWolfServices();
        auto* world = walk.engine.CreateObject("World");
        auto* areas = Kestrune::BuildAreas(world, World(), overlays);
        activity = Kestrune::BuildCreatureSpawning(world, *areas, overlays);
        Kestrune::RegisterMainSceneServices(walk.engine);
        walk.engine.EndBatch();
        walk.engine.Step(kFrame);
        areas->ToggleAllAreasAccessibility(true);
        activity->TogglePreyActivity(true);
        monitor = activity->preyMonitor.Get();
        walk.engine.Step(kFrame);
        // The count is taken once, after the step that follows switching the prey on. The reported
        // counter does not follow later changes in the population.
        creatures = monitor->Preys().size();
    }
};

void BM_CreatureFrame(benchmark::State& state) {
    CreatureScene scene;
    scene.walk.SendOn(0);
    for (auto _ : state) {
        // The wolf gets a new goal as soon as it arrives, which keeps it walking through the whole
        // measurement. The check itself is part of the timed frame.
        if (scene.wolf->CurrentState() == Kestrune::AnimalMovement::MovementState::IDLE) scene.walk.SendOn(0);
        scene.walk.engine.Step(kFrame);
    }
    state.counters["creatures"] = static_cast<double>(scene.creatures);
}

void BM_NavMeshBuild(benchmark::State& state) {
    // The source geometry is converted once, outside the loop, so only the build is timed. Each
    // mesh goes out of scope inside its iteration, so releasing it counts too.
    const engine::NavMeshSource source = World().ToNavMeshSource();
    for (auto _ : state) {
        auto mesh = engine::NavMesh::Build(source);
        benchmark::DoNotOptimize(mesh.get());
    }
}

void BM_WalkingFrame(benchmark::State& state) {
    Scene scene;
    for (std::size_t i = 0; i < scene.bodies.size(); ++i) scene.SendOn(i);
    for (auto _ : state) {
        // Bodies that have arrived are sent on before the step, so none stands idle for long.
        // Looking for them and issuing the new goals is included in the walking time.
        for (std::size_t i = 0; i < scene.bodies.size(); ++i)
            if (scene.bodies[i]->CurrentState() == Kestrune::AnimalMovement::MovementState::IDLE)
                scene.SendOn(i);
        scene.engine.Step(kFrame);
    }
}

void BM_IdleFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.engine.Step(kFrame);
}

BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreatureFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // This must stay ahead of bench::Run, because World() relies on the file being loadable.
    if (!engine::WorldGeometry::Load(kWorldFile)) return 1;
    bench::Report report;
    if (!bench::Run(argc, argv, report)) return 1;
    // The report is in microseconds and the build is printed in milliseconds.
    const double build = report.Microseconds("BM_NavMeshBuild") / 1000.0;
    const double walking = report.Microseconds("BM_WalkingFrame");
    const double idle = report.Microseconds("BM_IdleFrame");
    std::printf("navmesh build: %.1f ms\n", build);
    std::printf("walking frame: %.1f us\n", walking);
    std::printf("walking/idle ratio: %.2f\n", idle > 0 ? walking / idle : 0.0);
    const double creatureFrame = report.Microseconds("BM_CreatureFrame");
    const double creatures = report.Counter("BM_CreatureFrame", "creatures");
    // The wolf counts as one more walker. A frame of 1000 us with 49 creatures costs 20 us each; a
    // walking frame of 800 us over 40 bodies also costs 20 us each, giving a ratio of 1.00.
    const double perCreature = creatures > 0 ? creatureFrame / (creatures + 1) : 0.0;  // and the wolf
    const double perWalker = walking / kAgents;
    std::printf("creature frame: %.1f us for %.0f creatures\n", creatureFrame, creatures);
    std::printf("creature/walker ratio: %.2f\n", perWalker > 0 ? perCreature / perWalker : 0.0);
    return 0;
}
