/*
 * Prepares an engine whose scene holds the wolf services and gives tests short ways to build a
 * display wolf and reach its animator. The prefabs are registered before the scene is built, the
 * services are registered with the engine during that build, and the spawner is looked up once it
 * has finished.
 */
#pragma once

#include "EngineFixture.h"
#include "abilities/LevelUpRewardsGenerator.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/animation/Animator.h"
#include "scenes/SceneServices.h"
#include "scenes/WolfPrefabs.h"
#include "wolves/bodies/CharModelDataKey.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfModelDataHolder.h"
#include "wolves/bodies/WolfSpawner.h"

namespace test {

// The body templates and a scene object with the looks holder and the body builder, as the game's
// scenes have them.
class BodyFixture : public EngineFixture {
protected:
    BodyFixture() {
        Kestrune::RegisterWolfPrefabs();
        Build([this] {
            Kestrune::BuildWolfServices();
            Kestrune::RegisterWolfServices(engine);
        });
        spawner = engine::Service<Kestrune::WolfSpawner>::Find();
    }
    // The parts source is set through a static call and so outlives the fixture; clearing it keeps
    // the next test from starting with this scene's source.
    ~BodyFixture() override { Kestrune::LevelUpRewardsGenerator::SetBodyPartsSource(nullptr); }

    Kestrune::WolfBody* Display(int kind, int level,
                                Kestrune::Personality personality = Kestrune::Personality::Alpha,
                                engine::GameObject* parent = nullptr) {
        return spawner->SpawnDisplayWolf(Kestrune::CharModelDataKey(kind, personality, level), parent,
                                         engine::Vector3(0), engine::math::Identity());
    }
    static engine::Animator& AnimatorOf(Kestrune::WolfBody* body) { return *body->BodyAnimator(); }

    Kestrune::WolfSpawner* spawner = nullptr;
};

}  // namespace test
