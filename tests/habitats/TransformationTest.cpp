/*
 * Plays the transformation cinematics on a plain body and checks what they change and what they
 * put back. MakeHabitat gives a wolf a body, MakeManager builds a cinematic around it, and the
 * tests then step time past its phases. While a scene runs, the body is on a special layer and
 * render queue and the previous camera goes off; at the end, or when the manager is destroyed
 * early, these must be restored. The spawner's count shows whether the body was swapped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EngineFixture.h"
#include "HabitatTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefabs.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "habitats/CharacterTransformationManager.h"
#include "habitats/CutsceneLayers.h"
#include "habitats/Habitat.h"
#include "habitats/IWolfBodySpawner.h"
#include "habitats/SkillTransformationManager.h"
#include "habitats/TransformationUI.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {
namespace {

// Both values differ from those the cinematic sets, so a body that was not restored is noticed.
constexpr int BODY_QUEUE = 2450;
constexpr int BODY_LAYER = 9;
constexpr const char* FINAL_EFFECT = "TestFinalEffect";

// Bodies with a renderer on the root and on a child, as a wolf's meshes are.
class RenderedBodySpawner final : public engine::Component, public IWolfBodySpawner {
public:
    engine::GameObject* SpawnDisplayWolf(CharacterEntity& wolf, engine::GameObject& parent) override {
        // Counts from 1, so the habitat's first body is "Body 1" and a rebuilt one "Body 2".
        engine::GameObject* body = engine::CreateObject("Body " + std::to_string(++spawned), &parent);
        body->AddComponent<engine::Renderer>()->materials = {{"Fur", BODY_QUEUE}};
        engine::GameObject* eyes = engine::CreateObject("Eyes", body);
        eyes->AddComponent<engine::Renderer>()->materials = {{"Eye", BODY_QUEUE}};
        // Body and eyes are given the layer one by one, so ExpectRestored can check parent and
        // child separately.
        body->SetLayer(BODY_LAYER);
        eyes->SetLayer(BODY_LAYER);
        return body;
    }
    int spawned = 0;
};

class TransformationTest : public ::test::EngineFixture, public test::HabitatStoreFixture {
protected:
    TransformationTest() {
        // The object carries the template's name, which lets the tests look for the effect with
        // engine.Find.
        engine::Prefabs::Register(FINAL_EFFECT, [](engine::GameObject* parent) {
            return engine::CreateObject(FINAL_EFFECT, parent);
        });
    }

    // Works for a manager type that has transformationUI and finalTransformationEffectTemplate.
    // The root is named "Cinematic", the name the first test searches for to see that the manager
    // is gone.
    template <class Manager>
    Manager* MakeManager() {
        Manager* manager = nullptr;
        Build([&] {
            engine::GameObject* root = Create("Cinematic");
            manager = root->AddComponent<Manager>();
            manager->transformationUI = Create("Background", root)->AddComponent<TransformationUI>();
            manager->finalTransformationEffectTemplate = FINAL_EFFECT;
        });
        return manager;
    }

    // Call this before reading habitat->WolfBody. The spawner is assigned during the build and the
    // wolf selected after it, because selecting is what creates the first body.
    void MakeHabitat() {
        Build([&] {
            spawner = Create("Spawner")->AddComponent<RenderedBodySpawner>();
            habitat = Create("Habitat")->AddComponent<Habitat>();
            habitat->wolfBodySpawner = spawner;
            camera = Create("HabitatCamera");
        });
        habitat->SelectWolf(AddWolf(store, 0, 0, 6));
    }

    // Checks the first material of each renderer found, but the layer only on the body and its
    // direct children. That covers the spawner's bodies, whose eyes sit one level down.
    static void ExpectRestored(engine::GameObject& body) {
        for (auto* renderer : body.GetComponentsInChildren<engine::Renderer>())
            EXPECT_EQ(renderer->materials.front().renderQueue, BODY_QUEUE) << renderer->Owner().Name();
        EXPECT_EQ(body.Layer(), BODY_LAYER);
        for (engine::Transform* child : body.transform.Children())
            EXPECT_EQ(child->Owner().Layer(), BODY_LAYER);
    }

    CharacterManager store;
    RenderedBodySpawner* spawner = nullptr;
    Habitat* habitat = nullptr;
    engine::GameObject* camera = nullptr;
};

TEST_F(TransformationTest, CubToAdultSwapsTheBodyAndLeavesTheNewOneAsTheCubWas) {
    MakeHabitat();
    // Taken before the scene starts, because the habitat's WolfBody refers to a different object
    // after the swap.
    engine::GameObject* cub = habitat->WolfBody.Get();
    auto* manager = MakeManager<CharacterTransformationManager>();
    manager->SetUpTransformation(camera, cub, false);
    manager->SetUpCharacterTransformation(WolfHabitatInfo(habitat, habitat->SelectedWolf));
    EXPECT_EQ(cub->GetComponent<engine::Renderer>()->materials.front().renderQueue, 6000);
    EXPECT_EQ(cub->Layer(), CutsceneLayers::SPECIAL_CAMERA);
    RunFor(0.35);
    EXPECT_FALSE(camera->ActiveSelf()) << "the fade-in ends with the previous camera off";

    // About 2.35 seconds in, the swap is done but the scene still runs, so the new body must
    // already have the cinematic queue.
    RunFor(0.5 + 1.5);
    ASSERT_EQ(spawner->spawned, 2) << "the habitat rebuilt the body";
    engine::GameObject* adult = habitat->WolfBody.Get();
    EXPECT_EQ(adult->GetComponent<engine::Renderer>()->materials.front().renderQueue, 6000);
    bool ended = false;
    auto connection = manager->OnTransformationEnd.Subscribe([&] { ended = true; });
    // Ends at about 3.75 seconds, past the close of the scene.
    RunFor(1.0 + 0.4);
    EXPECT_TRUE(ended);
    // The adult never had the cub's saved state itself, so this shows that the values were carried
    // over to it.
    ExpectRestored(*adult);
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_NE(engine.Find(FINAL_EFFECT), nullptr) << "cub to adult always closes with its effect";
    // Gives the manager's own removal time to take effect before the search.
    RunFrames(2);
    EXPECT_EQ(engine.Find("Cinematic"), nullptr) << "the manager destroys itself";
}

TEST_F(TransformationTest, AnAbilityPreviewEndsWithoutTheClosingEffectAndATimeoutEndsAStuckAttack) {
    MakeHabitat();
    engine::GameObject* body = habitat->WolfBody.Get();
    auto* manager = MakeManager<SkillTransformationManager>();
    manager->SetUpTransformation(camera, body, false);
    manager->SetUpSkillTransformation(Abilities::ClawAttack);
    bool ended = false;
    auto connection = manager->OnTransformationEnd.Subscribe([&] { ended = true; });
    // The body has no animator, so no cast frame ever comes.
    RunFor(0.5 + SkillTransformationManager::CAST_FRAME_TIMEOUT - 0.1);
    EXPECT_FALSE(ended);
    // Goes on to 0.9 seconds past the timeout length, which leaves room for the closing fade.
    RunFor(0.1 + 0.4);
    EXPECT_TRUE(ended);
    ExpectRestored(*body);
    EXPECT_EQ(engine.Find(FINAL_EFFECT), nullptr);
}

TEST_F(TransformationTest, MovingTheAbilityCameraSlidesItTwoUnitsRightAndTurnsItToTheSubject) {
    MakeHabitat();
    auto* manager = MakeManager<SkillTransformationManager>();
    engine::GameObject* cinematicCamera = nullptr;
    engine::GameObject* subject = nullptr;
    Build([&] {
        cinematicCamera = Create("CinematicCamera");
        subject = Create("Subject");
    });
    cinematicCamera->transform.SetPosition(engine::Vector3(0, 1, 0));
    subject->transform.SetPosition(engine::Vector3(2, 1, -5));
    // Replaces the references directly, so MoveCamera can be tested without setting up a whole
    // transformation.
    manager->transformationCamera = cinematicCamera;
    manager->targetObject = subject;

    manager->MoveCamera();
    RunFor(0.25);
    const float halfway = cinematicCamera->transform.Position().x;
    // The wide band from 0.2 to 1.8 leaves the easing curve open and rules out just a jump or a
    // camera that has not moved.
    EXPECT_GT(halfway, 0.2f) << "the move is under way";
    EXPECT_LT(halfway, 1.8f) << "the move takes half a second";
    // Brings the total to 0.55 seconds, just over the half second the move takes.
    RunFor(0.3);
    EXPECT_LT(engine::math::Distance(cinematicCamera->transform.Position(), engine::Vector3(2, 1, 0)), 1e-3f);
    // From where it ends, the subject lies straight behind the camera's starting direction.
    EXPECT_LT(engine::math::Distance(cinematicCamera->transform.Forward(), engine::Vector3(0, 0, -1)), 1e-3f);
}

TEST_F(TransformationTest, ACinematicLeftEarlyStopsAndPutsItsSubjectBack) {
    MakeHabitat();
    engine::GameObject* body = habitat->WolfBody.Get();
    auto* manager = MakeManager<CharacterTransformationManager>();
    manager->SetUpTransformation(camera, body, true);
    manager->SetUpCharacterTransformation(WolfHabitatInfo(habitat, habitat->SelectedWolf));
    // Late enough for the scene to have changed the body, but before the swap.
    RunFor(0.6);
    engine::Destroy(&manager->Owner());
    // The total of 3.6 seconds is well past the swap seen by 2.35 seconds in the full scene, so a
    // routine that survived the manager would have raised the count to 2.
    RunFor(3);
    EXPECT_EQ(spawner->spawned, 1) << "the stopped scene never swapped the body";
    ExpectRestored(*body);
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_EQ(engine.Find(FINAL_EFFECT), nullptr);
}

}  // namespace
}  // namespace Kestrune
