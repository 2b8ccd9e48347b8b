#pragma once

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "abilities/LevelUpRewardsGenerator.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/navigation/WorldGeometry.h"
#include "locomotion/AnimalMovement.h"
#include "scenes/WolfPrefabs.h"

namespace test {

// A flat 60 by 20 field with a raised rock in the east reached by a jump link, and wolves on it.
class WalkingFixture : public EngineFixture {
protected:
    static constexpr const char* FIELD = R"({
      "name": "Field",
      "areas": [{"name": "Home", "ground": {"min": [-30, -10], "max": [30, 10]}}],
      "playerSpawnPoints": [{"name": "Spawn0", "position": [0, 0, 0]}, {"name": "Spawn1", "position": [2, 0, 0]}],
      "rocks": [{"name": "Rock", "center": [14, -5], "size": [6, 6], "height": 1.6}],
      "jumpLinks": [{"name": "Jump", "start": [14, 0, -0.5], "end": [14, 1.6, -4], "radius": 1}]
    })";

    WalkingFixture() {
        // The wolf controller's states run the game's behaviours (take-off, on-the-spot ends).
        Kestrune::RegisterWolfPrefabs();
        navigation = Create("Navigation")->AddComponent<engine::NavigationWorld>();
        auto geometry = engine::WorldGeometry::FromJson(nlohmann::json::parse(FIELD), "field");
        EXPECT_TRUE(geometry && navigation->Build(std::move(*geometry)));
    }
    ~WalkingFixture() override { Kestrune::LevelUpRewardsGenerator::SetBodyPartsSource(nullptr); }

    // A wolf body as the templates make it: agent, animator and the locomotion component.
    template <class Movement = Kestrune::AnimalMovement>
    Movement* Wolf(const engine::Vector3& at, bool local = true) {
        Movement* movement = nullptr;
        Build([&] {
            engine::GameObject* body = Create("Wolf");
            body->transform.SetPosition(at);
            auto* agent = body->AddComponent<engine::NavMeshAgent>();
            agent->SetAcceleration(8);
            agent->SetAngularSpeed(720);
            body->AddComponent<engine::Animator>("Wolf");
            movement = body->AddComponent<Movement>();
            movement->IsLocal = local;
        });
        return movement;
    }

    static float Flat(const engine::Vector3& a, const engine::Vector3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    engine::NavigationWorld* navigation = nullptr;
};

}  // namespace test
