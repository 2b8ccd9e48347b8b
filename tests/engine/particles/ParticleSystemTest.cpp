/*
 * Exercises spawning, running, stopping and loading of particle effects against a simulated clock.
 * The fixture registers three in-memory templates by name. Tests spawn them, or templates of their
 * own, through ParticleEffectLibrary, advance game time with RunFor and then query the
 * ParticleSystem on the spawned object. Expected values follow from each template's duration,
 * particle lifetime, speed and delay, so changing a number in the shared templates shifts the
 * checks in several tests. Failure paths are checked twice: by the null result and by the text in
 * the fixture's log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/animation/AnimationStatus.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEffectLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "support/TempDir.h"

namespace {

using engine::ParticleEffectLibrary;
using engine::ParticleEffectTemplate;
using engine::ParticleSystem;

// Builds the smallest template the tests need. The emission rate of 10 a second puts several
// particles in the air within a one-second effect, and the default lifetime of 0.5 s is the figure
// the fade-out checks below count on.
ParticleEffectTemplate Effect(std::string name, float duration, bool looping, float lifetime = 0.5f) {
    ParticleEffectTemplate effect;
    effect.name = std::move(name);
    effect.duration = duration;
    effect.looping = looping;
    effect.startLifetime = lifetime;
    effect.emissionRate = 10;
    return effect;
}

// Registers the shared templates before each test body runs. In the tests, `engine` before `::` is
// the namespace, since that lookup ignores variables, while `engine.` is the fixture's own engine
// object.
class ParticleSystemTest : public test::EngineFixture {
protected:
    ParticleSystemTest() {
        ParticleEffectLibrary::Register(Effect("TestBurst", 1.0f, false));
        ParticleEffectLibrary::Register(Effect("TestLoop", 1.0f, true));
        ParticleEffectTemplate family = Effect("TestFamily", 1.0f, true);
        // The lifetimes differ (0.5 s for the root, 0.3, 0.8 and 0.2 s below it) so that a test
        // can tell whose particles keep the family alive. Spark hangs under Right, which makes it
        // a grandchild of the root.
        family.children = {Effect("Left", 1.0f, true, 0.3f), Effect("Right", 1.0f, true, 0.8f)};
        family.children[1].children = {Effect("Spark", 1.0f, true, 0.2f)};
        ParticleEffectLibrary::Register(family);
    }
};

TEST_F(ParticleSystemTest, EffectStopsAfterItsDurationAndTimedRemovalDestroysIt) {
    engine::GameObject* object = ParticleEffectLibrary::Spawn("TestBurst", {1, 2, 3});
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->transform.Position(), engine::Vector3(1, 2, 3));
    auto* system = object->GetComponent<ParticleSystem>();
    EXPECT_TRUE(system->IsPlaying());
    ASSERT_TRUE(system->DestroyAfterDuration());
    // The timed removal destroys the object, so the raw pointers must not be used after it. The
    // Ref turns false instead and can still be tested.
    engine::Ref<engine::GameObject> ref(object);

    // 0.99 s and then 0.02 s put the checks on either side of the 1 s duration.
    RunFor(0.99);
    EXPECT_TRUE(system->IsEmitting());
    EXPECT_TRUE(ref);
    RunFor(0.02);
    EXPECT_FALSE(ref);

    // The same effect left alone: emission ends at its duration, the system once its last
    // particles (0.5 s) are gone.
    system = ParticleEffectLibrary::Spawn("TestBurst", {})->GetComponent<ParticleSystem>();
    // Emission has just ended at 1.0 s, but particles born shortly before live for up to 0.5 s
    // more. The system therefore still counts as playing and alive, while its time is held at the
    // duration.
    RunFor(1.0);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_TRUE(system->IsAlive());
    EXPECT_GT(system->ParticleCount(), 0);
    EXPECT_FLOAT_EQ(system->Time(), 1.0f);
    RunFor(0.5);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, LoopingEffectHasNoTimedRemovalAndWrapsItsTime) {
    auto* system = ParticleEffectLibrary::Spawn("TestLoop", {})->GetComponent<ParticleSystem>();
    // A looping effect has no end to schedule a removal for, so the request is turned down with
    // false.
    EXPECT_FALSE(system->DestroyAfterDuration());
    RunFor(2.5);
    EXPECT_TRUE(system->IsEmitting());
    // 2.5 s is two full 1 s loops and a half: Time() restarts with each loop and gives 0.5, while
    // TotalTime() keeps adding up.
    EXPECT_NEAR(system->Time(), 0.5f, 1e-4);
    EXPECT_NEAR(system->TotalTime(), 2.5, 1e-4);
}

TEST_F(ParticleSystemTest, SimulationSpeedAndStartDelayShiftTheTimeline) {
    // The start delay runs on the system's own clock, so speed shortens it too. With speed 2 and
    // delay 0.5, emission starts at 0.5 / 2 = 0.25 game seconds and ends at (0.5 + 1) / 2 = 0.75.
    struct Case {
        float speed;
        float delay;
        double emittingFrom;  // game seconds
        double emittingUntil;
    };
    for (const Case c : {Case{1, 0, 0, 1}, Case{2, 0, 0, 0.5}, Case{0.5, 0, 0, 2}, Case{1, 0.5, 0.5, 1.5},
                         Case{2, 0.5, 0.25, 0.75}}) {
        SCOPED_TRACE(testing::Message() << c.speed << " " << c.delay);
        ParticleEffectTemplate effect = Effect("TestTimed", 1.0f, false);
        effect.simulationSpeed = c.speed;
        effect.startDelay = c.delay;
        // Each pass registers under the same name, so the newest template has to be the one that
        // Spawn finds.
        ParticleEffectLibrary::Register(effect);
        auto* system = ParticleEffectLibrary::Spawn("TestTimed", {})->GetComponent<ParticleSystem>();
        if (c.emittingFrom > 0) {
            RunFor(c.emittingFrom - 0.01);
            EXPECT_FALSE(system->IsEmitting());
            EXPECT_EQ(system->ParticleCount(), 0);
            RunFor(0.02);
        } else {
            RunFor(0.01);
        }
        EXPECT_TRUE(system->IsEmitting());
        // TotalTime() counts system time including the delay, so dividing by the speed gives the
        // game seconds already run. The step ends 0.02 s before emission should stop, and the next
        // one of 0.03 s ends 0.01 s after it.
        RunFor(c.emittingUntil - system->TotalTime() / c.speed - 0.02);
        EXPECT_TRUE(system->IsEmitting());
        RunFor(0.03);
        EXPECT_FALSE(system->IsEmitting());
    }
}

TEST_F(ParticleSystemTest, StopWithOrWithoutChildren) {
    engine::GameObject* root = Create("Caster");
    engine::GameObject* effect = ParticleEffectLibrary::SpawnUnder("TestFamily", *root);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform.Parent(), &root->transform);
    auto* main = effect->GetComponent<ParticleSystem>();
    // The list reaches down through all levels and leaves out the system it is asked of.
    const auto children = main->ChildSystems();
    ASSERT_EQ(children.size(), 3u);  // Left, Right and Right's Spark
    RunFor(0.5);

    main->Stop(false);
    EXPECT_FALSE(main->IsPlaying());
    for (auto* child : children) EXPECT_TRUE(child->IsPlaying());

    // Restarts the root first, so that the following Stop, which includes children by default,
    // acts on a family that is playing throughout.
    main->Play();
    main->Stop();
    EXPECT_FALSE(main->IsPlaying());
    for (auto* child : children) EXPECT_FALSE(child->IsPlaying());
    EXPECT_TRUE(main->IsAlive());  // particles still fading
    // 0.6 s after the stop the root's own particles have expired, while the last of Right's have
    // about 0.2 s left. The further 0.3 s takes the total to 0.9 s, past the longest lifetime.
    RunFor(0.6);
    EXPECT_FALSE(main->IsAlive(false));  // its own 0.5 s particles are gone
    EXPECT_TRUE(main->IsAlive());        // Right's 0.8 s ones are not
    RunFor(0.3);
    EXPECT_FALSE(main->IsAlive());

    main->Play();
    RunFor(0.2);
    // Clearing removes the live particles at once, so nothing is alive without any time having to
    // pass.
    main->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(main->IsAlive());
}

TEST_F(ParticleSystemTest, MissingOrMalformedTemplateLogsAndYieldsNothing) {
    EXPECT_EQ(ParticleEffectLibrary::Spawn("NoSuchEffect", {}), nullptr);
    EXPECT_TRUE(log.Has("particles/NoSuchEffect.json: particle effect template 'NoSuchEffect' not found"));
    engine::GameObject* parent = Create("Parent");
    // A name holding path parts is refused as a name, with a message different from that for a
    // missing template. The parent must be left without a half-built child.
    EXPECT_EQ(ParticleEffectLibrary::SpawnUnder("../particles/FireRay", *parent), nullptr);
    EXPECT_TRUE(log.Has("Particle effect name '../particles/FireRay' is not a plain asset name"));
    EXPECT_EQ(parent->transform.ChildCount(), 0);
}

TEST_F(ParticleSystemTest, MalformedTemplateFileIsReportedByFileAndField) {
    const test::TempDir scratch;
    const auto& directory = scratch.Path();
    // The root of this template is valid; the zero duration of its child alone is enough to refuse
    // the whole effect.
    std::ofstream(directory / "BadChild.json")
        << R"({"name": "BadChild", "duration": 1, "children": [{"name": "Kid", "duration": 0}]})";
    std::ofstream(directory / "BadLoop.json") << R"({"name": "BadLoop", "duration": 1, "looping": "yes"})";
    std::ofstream(directory / "BadSound.json") << R"({"name": "BadSound", "duration": 1, "sound": ""})";
    ParticleEffectLibrary::SetDirectory(directory);
    EXPECT_EQ(ParticleEffectLibrary::Spawn("BadChild", {}), nullptr);
    EXPECT_EQ(ParticleEffectLibrary::Find("BadLoop"), nullptr);
    EXPECT_EQ(ParticleEffectLibrary::Find("BadSound"), nullptr);
    // Messages name the file relative to "particles/", not by the scratch directory, and give the
    // path to the field, down to the index of the child.
    EXPECT_TRUE(log.Has("particles/BadChild.json: children[0].duration: must be above 0"));
    EXPECT_TRUE(log.Has("particles/BadLoop.json: looping: not true or false"));
    EXPECT_TRUE(log.Has("particles/BadSound.json: sound: must be a non-empty text"));
    // Refusal comes before any object is made, so the failed Spawn leaves the engine empty.
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(ParticleSystemTest, ATemplatesSoundBecomesASourceOfItsRootWithThatClip) {
    engine::AudioClipLibrary::Shared().Add("testBoom", 0.5f);
    ParticleEffectTemplate boom = Effect("TestBoom", 1.0f, false);
    boom.sound = "testBoom";
    boom.children = {Effect("Smoke", 1.0f, false)};
    ParticleEffectLibrary::Register(boom);
    ParticleEffectTemplate muffled = Effect("TestMuffled", 1.0f, false);
    muffled.sound = "noSuchClip";
    ParticleEffectLibrary::Register(muffled);

    engine::GameObject* effect = ParticleEffectLibrary::Spawn("TestBoom", {});
    ASSERT_TRUE(effect);
    auto* source = effect->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source && source->clip);
    EXPECT_EQ(source->clip->name, "testBoom");
    EXPECT_FALSE(source->IsPlaying()) << "whoever spawns it decides to play it";
    // The sound belongs to the root alone: the Smoke child gets no source, and neither does an
    // effect whose template names no sound.
    EXPECT_EQ(effect->transform.Child(0)->Owner().GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_EQ(ParticleEffectLibrary::Spawn("TestBurst", {})->GetComponent<engine::AudioSource>(), nullptr);

    engine::GameObject* quiet = ParticleEffectLibrary::Spawn("TestMuffled", {});
    ASSERT_TRUE(quiet) << "an unknown clip costs the sound, not the effect";
    // The source component is still added for an unknown clip, with its clip left null, so callers
    // have to check the clip and not just the component.
    EXPECT_FALSE(quiet->GetComponent<engine::AudioSource>()->clip);
    EXPECT_TRUE(log.HasSubstring("noSuchClip"));
}

TEST_F(ParticleSystemTest, EveryShippedTemplateLoads) {
    const char* names[] = {"FeedParticles",  "WolfLevelUp",      "FoodAppear",   "ShopFlyingParticleEffect",
                           "BreedParticles", "PlayerTurnCircle", "AITurnCircle", "ClawAttack",
                           "SmokeHit",       "DeathEffect",      "EnemyDeath",   "PlayerDeath",
                           "FrostBreath",    "FireBreath",       "FireRay",      "ThunderRay",
                           "RockAttack",     "IceCrystalBlast",  "BlueFire",     "EarthBlast",
                           "ThunderBlast",   "VolcanoBlast",     "ArrowAttack",  "FlamingRain",
                           "LeaderHowl",     "LeaderHowlBonus",  "Heal",         "Shield",
                           "Poison",         "WolfVanish",       "WolfSpirit"};
    for (const char* name : names) EXPECT_NE(ParticleEffectLibrary::Find(name), nullptr) << name;
    EXPECT_TRUE(ParticleEffectLibrary::Find("Poison")->looping);
    // Finding a template is not enough: loading must not have logged a single line either.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ParticleSystemTest, StatusLinesListPlayingSystems) {
    ParticleEffectLibrary::Spawn("TestBurst", {});
    // Stopped before any time passes, this system must be missing from the status, which leaves
    // one line for the burst at 0.25 s of its 1 s.
    ParticleEffectLibrary::Spawn("TestLoop", {})->GetComponent<ParticleSystem>()->Stop();
    RunFor(0.25);
    const auto lines = engine::AnimationStatusLines(engine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "particles TestBurst: 0.25 of 1.00 s");
}

}  // namespace
