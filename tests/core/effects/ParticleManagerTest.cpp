/*
 * Spawns effects through the manager in a stepped engine and follows them from template lookup to
 * removal. SpawnParticle puts an effect at a point under the manager, while
 * SpawnStationaryParticle relates it to a target object and yields a component that reports when
 * it finishes. The fixture also sets up a sound service with the shipped clips, so that effects
 * with a sound can play it. Effects that may remove themselves are watched through engine::Ref,
 * which tests false once the object is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "core/effects/ParticleManager.h"
#include "core/effects/StationaryParticle.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEffectLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ScenePart.h"
#include "support/TempDir.h"

namespace {

using namespace Kestrune;
using engine::GameObject;

class ParticleManagerTest : public test::EngineFixture {
protected:
    // The clips are loaded before the scene is built, because AssignClips reads them from the
    // shared library during the build.
    ParticleManagerTest() {
        engine::AudioClipLibrary::Shared().LoadShippedClips();
        Build([this] {
            manager = ::test::AddService<ParticleManager>(Create("ParticleManager"));
            auto* scripts = Create("ScriptsDDOL");
            for (int i = 0; i < 3; ++i) scripts->AddComponent<engine::AudioSource>();
            sound = ::test::AddService<SoundManager>(scripts);
            sound->AssignClips(engine::AudioClipLibrary::Shared());
        });
    }
    // Passes a null effect through as null, so a failed spawn can be handed in directly.
    static engine::ParticleSystem* System(StationaryParticle* effect) {
        return effect ? effect->Owner().GetComponent<engine::ParticleSystem>() : nullptr;
    }
    ParticleManager* manager = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(ParticleManagerTest, EveryCatalogueValueHasATemplateOfItsName) {
    for (int i = 0; i < static_cast<int>(PARTICLE_EFFECT_NAMES.size()); ++i) {
        const auto kind = *ToParticleEffects(i);
        const auto* effect = ParticleManager::GetParticleEffectTemplate(kind);
        ASSERT_TRUE(effect) << PARTICLE_EFFECT_NAMES[i];
    }
    // Numbers outside the catalogue at either end convert to an empty result, so the loop above
    // may dereference only because its index stays in range.
    EXPECT_FALSE(ToParticleEffects(31));
    EXPECT_FALSE(ToParticleEffects(-1));
    EXPECT_EQ(ParticleEffectName(ParticleEffects::WolfSpirit), "WolfSpirit");
    EXPECT_EQ(engine::Service<ParticleManager>::Find(), manager);
}

// WolfLevelUp plays once for 3 s; Shield loops.
TEST_F(ParticleManagerTest, APointEffectSitsUnderTheManagerAndGoesWhenItsTimeIsUp) {
    // A duration of 0 keeps the effect's own length, and a positive one replaces it: WolfLevelUp
    // given 1 s goes after 1 s instead of 3, and Shield given 2 s goes although it loops.
    struct Case {
        ParticleEffects kind;
        float duration;
        double gone;  // seconds after which it is removed; 0: stays
    };
    const Case cases[] = {
        {ParticleEffects::WolfLevelUp, 0, 3.0},
        {ParticleEffects::WolfLevelUp, 1.0f, 1.0},
        {ParticleEffects::Shield, 0, 0},
        {ParticleEffects::Shield, 2.0f, 2.0},
    };
    for (const Case& c : cases) {
        engine::ParticleSystem* system = manager->SpawnParticle(c.kind, engine::Vector3(1, 2, 3), c.duration);
        ASSERT_TRUE(system);
        // The system pointer dangles once the effect removes itself, so the checks after time has
        // run go through this reference.
        engine::Ref<GameObject> effect = &system->Owner();
        EXPECT_EQ(effect->transform.Parent(), &manager->Owner().transform);
        EXPECT_EQ(effect->transform.Position(), engine::Vector3(1, 2, 3));
        EXPECT_TRUE(system->IsPlaying());
        // An effect that should stay is watched for about 10 s. The others are checked 0.05 s
        // before and after their time, so a 1 s effect must exist at 0.95 and be gone at 1.05.
        const double until = c.gone > 0 ? c.gone : 10.0;
        RunFor(until - 0.05);
        EXPECT_TRUE(effect) << ParticleEffectName(c.kind) << " " << c.duration;
        RunFor(0.1);
        EXPECT_EQ(static_cast<bool>(effect), c.gone == 0) << ParticleEffectName(c.kind) << " " << c.duration;
        // A looping effect never ends by itself, so it is destroyed here to keep it out of the
        // next case.
        if (effect) engine::Destroy(effect.Get());
        RunFrames(1);
    }
}

TEST_F(ParticleManagerTest, APinnedEffectFollowsItsObjectAndStandsUpAsItDoes) {
    GameObject* target = Create("Wolf");
    target->transform.SetPosition(engine::Vector3(4, 0, 0));
    // The quarter turn lays the target's up axis on its side, so an effect that copies the
    // target's pose can be told from one that stays upright.
    target->transform.SetEulerAngles(engine::Vector3(0, 0, 90));

    // With the last argument true the effect becomes a child of the target and the vector is an
    // offset from it, so zero lands on the target at x 4.
    StationaryParticle* pinned =
        manager->SpawnStationaryParticle(ParticleEffects::Heal, *target, engine::Vector3(0), true);
    ASSERT_TRUE(pinned);
    EXPECT_EQ(pinned->Target.Get(), target);
    EXPECT_EQ(pinned->Owner().transform.Parent(), &target->transform);
    EXPECT_NEAR(glm::distance(pinned->Owner().transform.Position(), engine::Vector3(4, 0, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(pinned->Owner().transform.Up(), target->transform.Up()), 0, 1e-4);

    // With false the effect goes under the manager and the vector is a world position: it lands at
    // (0, 1, 0), not beside the target at x 4.
    StationaryParticle* breath = manager->SpawnStationaryParticle(ParticleEffects::FireBreath, *target,
                                                                  engine::Vector3(0, 1, 0), false);
    ASSERT_TRUE(breath);
    EXPECT_EQ(breath->Owner().transform.Parent(), &manager->Owner().transform);
    EXPECT_EQ(breath->Owner().transform.Position(), engine::Vector3(0, 1, 0));
    EXPECT_NEAR(glm::distance(breath->Owner().transform.Forward(), target->transform.Forward()), 0, 1e-4);

    StationaryParticle* rain =
        manager->SpawnStationaryParticle(ParticleEffects::FlamingRain, *target, engine::Vector3(0), false);
    ASSERT_TRUE(rain);
    EXPECT_NEAR(glm::distance(rain->Owner().transform.Up(), engine::Vector3(0, 1, 0)), 0, 1e-4)
        << "rain falls straight down whatever the target's pose";

    engine::Ref<GameObject> heal = &pinned->Owner();
    // Parenting alone carries the effect along, so its position is right before any frame has run.
    target->transform.SetPosition(engine::Vector3(9, 0, 0));
    EXPECT_NEAR(glm::distance(heal->transform.Position(), engine::Vector3(9, 0, 0)), 0, 1e-4);
    RunFor(10);
    EXPECT_FALSE(heal) << "a one-shot effect removes itself";
}

TEST_F(ParticleManagerTest, AStationaryEffectFinishesAtAThirdOfItsDurationAndAOneShotGoesASecondLater) {
    struct Case {
        ParticleEffects kind;  // FireRay: 1.5 s once; Poison: 3 s looping
        double finishAt;
        bool removed;
    };
    // A third of 1.5 s is 0.5 and a third of 3 s is 1.0. For FireRay the checks fall at 0.48,
    // 0.52, 1.42 and 1.62 s, either side of the finish at 0.5 and the removal at 1.5.
    const Case cases[] = {{ParticleEffects::FireRay, 0.5, true}, {ParticleEffects::Poison, 1.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ParticleEffectName(c.kind));
        GameObject* target = Create("Wolf");
        StationaryParticle* effect =
            manager->SpawnStationaryParticle(c.kind, *target, engine::Vector3(0), true);
        ASSERT_TRUE(effect);
        engine::Ref<GameObject> object = &effect->Owner();
        int finished = 0;
        engine::Connection connection = effect->Finished.Subscribe([&](StationaryParticle& done) {
            ++finished;
            EXPECT_EQ(&done, effect);
        });
        RunFor(c.finishAt - 0.02);
        EXPECT_FALSE(effect->isFinished);
        // The counter holds the seconds elapsed since the spawn, not the time left.
        EXPECT_NEAR(effect->currentDuration, c.finishAt - 0.02, 1e-3);
        RunFor(0.04);
        EXPECT_TRUE(effect->isFinished);
        EXPECT_EQ(finished, 1);
        // Finishing does not stop a looping effect: Poison is marked finished at 1 s but keeps
        // emitting and stays in the scene.
        EXPECT_EQ(System(effect)->IsEmitting(), !c.removed) << "a one-shot effect stops emitting";
        RunFor(0.9);
        ASSERT_TRUE(object);
        RunFor(0.2);
        EXPECT_EQ(static_cast<bool>(object), !c.removed);
        // Poison has run for 2.12 s by now, past a second multiple of its 1 s finish time, so a
        // timer that started over would have raised the event twice.
        EXPECT_EQ(finished, 1) << "raised once";
        // The effect is a child of the target, so it is cleared first, and only if it has not
        // already removed itself.
        if (object) engine::Destroy(object.Get());
        engine::Destroy(target);
        RunFrames(1);
    }
}

TEST_F(ParticleManagerTest, AnEffectThatCarriesASoundPlaysItWhenSpawned) {
    GameObject* target = Create("Wolf");
    engine::ParticleSystem* claw = manager->SpawnParticle(ParticleEffects::ClawAttack, engine::Vector3(0), 0);
    StationaryParticle* howl =
        manager->SpawnStationaryParticle(ParticleEffects::LeaderHowl, *target, engine::Vector3(0), false);
    StationaryParticle* heal =
        manager->SpawnStationaryParticle(ParticleEffects::Heal, *target, engine::Vector3(0), false);
    ASSERT_TRUE(claw && howl && heal);
    const struct {
        GameObject* effect;
        const char* clip;
    } sounding[] = {{&claw->Owner(), "attack_claw"}, {&howl->Owner(), "howl"}};
    // The audio source sits on the effect's own object, for both kinds of spawn, and plays its
    // clip a single time without looping.
    for (const auto& s : sounding) {
        auto* source = s.effect->GetComponent<engine::AudioSource>();
        ASSERT_TRUE(source && source->clip) << s.effect->Name();
        EXPECT_EQ(source->clip->name, s.clip);
        EXPECT_TRUE(source->IsClipPlaying()) << s.effect->Name();
        EXPECT_FALSE(source->loop);
    }
    EXPECT_EQ(heal->Owner().GetComponent<engine::AudioSource>(), nullptr) << "no sound of its own";

    // The shipped effects that sound, and only those.
    for (int i = 0; i < static_cast<int>(PARTICLE_EFFECT_NAMES.size()); ++i) {
        const auto* effect = ParticleManager::GetParticleEffectTemplate(*ToParticleEffects(i));
        const bool sounds = PARTICLE_EFFECT_NAMES[i] == "ClawAttack" ||
                            PARTICLE_EFFECT_NAMES[i] == "LeaderHowl" ||
                            PARTICLE_EFFECT_NAMES[i] == "WolfLevelUp";
        EXPECT_EQ(!effect->sound.empty(), sounds) << PARTICLE_EFFECT_NAMES[i];
        // The template's sound is the name of a clip, so it must match one in the library or the
        // effect would have nothing to play.
        if (sounds) EXPECT_TRUE(engine::AudioClipLibrary::Shared().Has(effect->sound)) << effect->sound;
    }
}

TEST_F(ParticleManagerTest, AMissingTemplateLogsAndGivesNone) {
    const test::TempDir empty;
    // Every template lookup now has to fail, including for effects that earlier tests in the same
    // process may have loaded. The directory object lives until the test ends.
    engine::ParticleEffectLibrary::SetDirectory(empty.Path());
    GameObject* target = Create("Wolf");
    EXPECT_EQ(manager->SpawnParticle(ParticleEffects::WolfLevelUp, engine::Vector3(0), 0), nullptr);
    EXPECT_EQ(manager->SpawnStationaryParticle(ParticleEffects::Poison, *target, engine::Vector3(0), true),
              nullptr);
    EXPECT_EQ(ParticleManager::GetParticleEffectTemplate(ParticleEffects::Heal), nullptr);
    EXPECT_TRUE(log.HasSubstring("WolfLevelUp"));
    // A failed spawn must leave no empty object behind, neither under the manager nor under the
    // target it would have been pinned to.
    EXPECT_EQ(manager->Owner().transform.ChildCount(), 0);
    EXPECT_EQ(target->transform.ChildCount(), 0);
}

}  // namespace
