/*
 * Builds a small running scene for habitat tests and records what the controller announces. The
 * constructor registers prefabs by name, and BuildScene creates the objects, wires them together
 * and runs one frame. Hub, model and controller share the fixture's one CharacterManager, so a
 * wolf a test puts into it before BuildScene is already there when the controller starts. Events
 * end up in wolvesAdded and arrivals.
 */
#pragma once

#include <string>
#include <vector>

#include "core/time/TimeDelaySpawner.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "game/ScenePart.h"
#include "habitats/Habitat.h"
#include "habitats/HabitatCamera.h"
#include "habitats/HabitatController.h"
#include "habitats/HabitatModel.h"
#include "habitats/HabitatTestSupport.h"
#include "support/EngineFixture.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune::test {

// A main scene cut down to the habitats: the hub with the controller, 60 slots 10 apart, the habitat
// camera and the timed-action factory. Saved state is prepared before BuildScene, as a restart would.
class HabitatSceneFixture : public ::test::EngineFixture, public HabitatStoreFixture {
protected:
    static constexpr const char* HABITAT_TEMPLATE = "TestHabitat";

    // The controller is handed template names, not objects, so the names must be registered before
    // BuildScene runs.
    HabitatSceneFixture() {
        TimeDelaySpawner::RegisterTemplate();
        engine::Prefabs::Register(HABITAT_TEMPLATE, [](engine::GameObject* parent) {
            engine::GameObject* root = engine::CreateObject("Habitat", parent);
            auto* habitat = root->AddComponent<Habitat>();
            habitat->wolfSpawnPoint = engine::CreateObject("WolfSpawn", root);
            habitat->foodSpawnPoint = engine::CreateObject("FoodSpawn", root);
            habitat->habitatEndPos = engine::CreateObject("EndPos", root);
            return root;
        });
        engine::Prefabs::Register("TestHabitatEnd", [](engine::GameObject* parent) {
            return engine::CreateObject("HabitatEnd", parent);
        });
    }

    // `extra` is called inside the build, for the screen or the feeder.
    void BuildScene(const std::function<void()>& extra = {}) {
        Build([&] {
            ::test::AddServiceIfFree<TimeDelaySpawner>(Create("TimeDelaySpawner"));
            bodies = Create("WolfSpawner")->AddComponent<FakeBodySpawner>();
            slots = Create("HabitatSlots");
            for (int i = 0; i < HabitatModel::MAX_NUM_OF_HABITATS; ++i) {
                Create("Slot" + std::to_string(i), slots)
                    ->transform.SetPosition(engine::Vector3(10.0f * i, 0, 0));
            }
            engine::GameObject* cam = Create("HabitatCamera");
            cam->transform.SetPosition(engine::Vector3(0, 2, -10));
            camera = cam->AddComponent<HabitatCamera>();
            camera->habitatSpawnsParent = slots;
            // At this point slots, camera and bodies are set, but hub and controller are still
            // null, so `extra` must not use them or call Model().
            if (extra) extra();
            engine::GameObject* models = Create("Oversight");
            hub = models->AddComponent<FakeHubComponent>();
            hub->store = &store;
            // The model takes the hub by reference and is owned by it, so the two end together.
            hub->model = std::make_unique<HabitatModel>(*hub, store);
            controller = ::test::AddService<HabitatController>(models);
            controller->store = &store;
            controller->habitatsParent = slots;
            // Each entry gets the same template, so a test cannot tell habitat kinds apart by
            // their prefab.
            controller->habitatPrefabs.fill(HABITAT_TEMPLATE);
            controller->habitatEndPrefab = "TestHabitatEnd";
            controller->habitatCamera = camera;
        });
        // Subscribing after Build but before the first frame means arrivals announced in that
        // frame are counted, while events raised during Build are not.
        connections.push_back(controller->OnWolfAdded.Subscribe(
            [this](HabitatController&, const IntIdEventArgs& args) { wolvesAdded.push_back(args.ID); }));
        connections.push_back(
            controller->OnAddWolfTimerFinished.Subscribe([this](HabitatController&) { ++arrivals; }));
        RunFrames(1);
    }
    // Dereferences hub, so it is valid only after BuildScene.
    HabitatModel& Model() { return *hub->model; }

    // Built after the HabitatStoreFixture base, so preferences are already reset and the held
    // clock registered.
    CharacterManager store;
    FakeHubComponent* hub = nullptr;
    HabitatController* controller = nullptr;
    HabitatCamera* camera = nullptr;
    FakeBodySpawner* bodies = nullptr;
    engine::GameObject* slots = nullptr;
    std::vector<int> wolvesAdded;
    int arrivals = 0;
    std::vector<engine::Connection> connections;
};

}  // namespace Kestrune::test
