// Building the navigation mesh of the whole main-scene world, and one frame of 40 bodies walking
// over it (every territory open) against the same frame with the 40 bodies standing idle. Each body
// is what the game walks: an agent, an animator and the game's locomotion (which casts its ground
// ray every frame against the world's colliders).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "BenchReport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "locomotion/AnimalMovement.h"
#include "world/WorldLayers.h"

namespace {

constexpr int kAgents = 40;
constexpr double kFrame = 0.016;
const char* const kWorldFile = KESTRUNE_SOURCE_ASSETS_DIR "/world/MainScene.json";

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
            const engine::Vector2 centre = 0.5f * (region.min + region.max);
            goals.emplace_back(centre.x, 0, centre.y);
        }
    }
    return goals;
}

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
            ground->transform.SetPosition({centre.x, area.height - 0.5f, centre.y});
            ground->AddComponent<engine::BoxCollider>()->SetSize({size.x, 1, size.y});
        }
        for (const auto& blockade : World().blockades) world->SetBlockadeOpen(blockade.name, true);
        for (int i = 0; i < kAgents; ++i) {
            auto* body = engine.CreateObject("agent");
            const engine::Vector3 start = goals[static_cast<std::size_t>(i) % goals.size()];
            body->transform.SetPosition(start + engine::Vector3(float(i % 3), 0, float(i % 5)));
            auto* agent = body->AddComponent<engine::NavMeshAgent>();
            agent->SetAcceleration(40);
            agent->SetAreaMask(engine::NavMeshAreas::Mask({"Walkable", "Jump"}));
            body->AddComponent<engine::Animator>(i % 2 ? "Wolf" : "Prey");
            auto* movement = body->AddComponent<Kestrune::AnimalMovement>();
            movement->IsLocal = true;
            movement->SetTopSpeed(i % 2 ? Kestrune::MovementSpeed::Run : Kestrune::MovementSpeed::Walk);
            agents.push_back(agent);
            bodies.push_back(movement);
        }
        engine.Step(kFrame);
    }
    void SendOn(std::size_t i) {
        nextGoal = (nextGoal + 7) % goals.size();
        bodies[i]->MoveToPosition(goals[nextGoal]);
    }
};

void BM_NavMeshBuild(benchmark::State& state) {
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

}  // namespace

int main(int argc, char** argv) {
    if (!engine::WorldGeometry::Load(kWorldFile)) return 1;
    bench::Report report;
    if (!bench::Run(argc, argv, report)) return 1;
    const double build = report.Microseconds("BM_NavMeshBuild") / 1000.0;
    const double walking = report.Microseconds("BM_WalkingFrame");
    const double idle = report.Microseconds("BM_IdleFrame");
    std::printf("navmesh build: %.1f ms\n", build);
    std::printf("walking frame: %.1f us\n", walking);
    std::printf("walking/idle ratio: %.2f\n", idle > 0 ? walking / idle : 0.0);
    return 0;
}
