#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "locomotion/AnimalMovementSounds.h"
#include "locomotion/ISplashEffectSpawner.h"

namespace {

using Kestrune::AnimalMovementSounds;
using Sound = AnimalMovementSounds::MovementState;

// Water wherever the test says; counts the splash gates it saw open.
class Water : public engine::Component, public Kestrune::ISplashEffectSpawner {
public:
    // The gate is read during the component's own query, so splashes counts open gates as a
    // spawner would meet them, wet or dry.
    bool InWater(AnimalMovementSounds& animal) override {
        if (animal.CanSpawnSplash()) ++splashes;
        return wet;
    }
    bool wet = false;
    int splashes = 0;
};

class AnimalMovementSoundsTest : public test::EngineFixture {
protected:
    AnimalMovementSoundsTest() {
        Build([&] {
            auto* scripts = Create("Scripts");
            // Nothing here hands the water to the sounds component; the tagged object is the only
            // link between them.
            scripts->SetTag("Scripts");
            water = scripts->AddComponent<Water>();
            body = Create("Wolf");
            anim = body->AddComponent<engine::Animator>("Wolf");
            source = body->AddComponent<engine::AudioSource>();
            sounds = body->AddComponent<AnimalMovementSounds>();
            sounds->walking = Clip("walk");
            sounds->running = Clip("run");
            sounds->inWaterWalk = Clip("waterWalk");
            sounds->inWaterFast = Clip("waterRun");
        });
        RunFrames(1);
    }
    static engine::AudioClipPtr Clip(const char* name) {
        return std::make_shared<engine::AudioClip>(engine::AudioClip{name, 1.0f});
    }
    // Empty means silence: either nothing is playing or the source has no clip.
    std::string Playing() const { return source->IsClipPlaying() && source->clip ? source->clip->name : ""; }

    engine::GameObject* body = nullptr;
    engine::Animator* anim = nullptr;
    engine::AudioSource* source = nullptr;
    AnimalMovementSounds* sounds = nullptr;
    Water* water = nullptr;
};

TEST_F(AnimalMovementSoundsTest, ForwardSpeedPicksTheLoop) {
    struct Case {
        float velz;
        bool wet;
        Sound state;
        const char* clip;
    };
    // The limits themselves belong to the slower state: 2.5 still walks and 0.2 stands still.
    // Moving backwards at -0.5 counts as stopped, even in water.
    const Case cases[] = {
        {2.6f, false, Sound::RUNNING, "run"},     {0.3f, false, Sound::WALKING, "walk"},
        {2.5f, false, Sound::WALKING, "walk"},    {0.2f, false, Sound::STOPPED, ""},
        {2.6f, true, Sound::RUNNING, "waterRun"}, {0.3f, true, Sound::WALKING, "waterWalk"},
        {-0.5f, true, Sound::STOPPED, ""},
    };
    for (const Case& c : cases) {
        water->wet = c.wet;
        anim->SetFloat("velz", c.velz);
        RunFrames(1);
        EXPECT_EQ(sounds->CurrentState(), c.state) << c.velz << (c.wet ? " in water" : "");
        EXPECT_EQ(Playing(), c.clip) << c.velz << (c.wet ? " in water" : "");
        // The loop flag matters only where a clip is expected to play.
        if (*c.clip) {
            EXPECT_TRUE(source->loop);
        }
    }
}

// The speed stays the same, so the state is RUNNING throughout and water alone must change the
// clip. Switching only on a change of state would miss it.
TEST_F(AnimalMovementSoundsTest, WadingInSwitchesToTheWaterLoopOnTheFirstFrameAndBackOut) {
    anim->SetFloat("velz", 2.6f);
    RunFrames(3);
    EXPECT_EQ(Playing(), "run");
    water->wet = true;
    RunFrames(1);
    EXPECT_EQ(Playing(), "waterRun");
    EXPECT_TRUE(sounds->InWater());
    water->wet = false;
    RunFrames(1);
    EXPECT_EQ(Playing(), "run");
}

// Both distance moved and time passed hold the gate shut; the body is moved by hand because no
// agent drives it.
TEST_F(AnimalMovementSoundsTest, SplashesNeedMovementAndAreAtLeastAFifthOfASecondApart) {
    anim->SetFloat("velz", 2.6f);
    water->wet = true;
    for (int i = 0; i < 100; ++i) {  // one second, 0.3 a frame
        body->transform.Translate({0.3f, 0, 0});
        RunFrames(1);
    }
    // One second at a fifth of a second apart allows at most 5 splashes; 4 leaves room for frame
    // timing.
    EXPECT_GE(water->splashes, 4);
    EXPECT_LE(water->splashes, 5);

    // Standing still in water: the movement already made opens the gate once more at most.
    RunFor(1);
    const int still = water->splashes;
    EXPECT_LE(still, 6);
    RunFor(1);
    // After the one possible leftover, a further second without movement adds nothing.
    EXPECT_EQ(water->splashes, still);
}

TEST_F(AnimalMovementSoundsTest, SwitchedOffMovementSoundsPlayNothing) {
    // Without a sound service the sounds play; a disabled component is silent.
    anim->SetFloat("velz", 0.3f);
    RunFrames(1);
    EXPECT_EQ(Playing(), "walk");
    sounds->SetEnabled(false);
    // No frame runs in between, so disabling must silence the source itself and not wait for the
    // next update.
    EXPECT_EQ(Playing(), "");
}

}  // namespace
