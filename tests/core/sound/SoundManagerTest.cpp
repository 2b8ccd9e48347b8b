/*
 * Drives the sound service through a boot scene that creates it, then checks what its audio
 * sources play, at which volume and whether they are muted. A test calls the service, lets frames
 * or seconds pass and reads the sources back through the fixture's accessors. The mute switches
 * also travel through the in-memory preferences, which is how a replacement service picks them up.
 * Later tests cover the components that lean on the service or on a source of their own, such as
 * the settings UI, the muter and the animation state behaviour.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/sound/AudioSourceMuter.h"
#include "core/sound/AudioUI.h"
#include "core/sound/LoopSoundBehaviour.h"
#include "core/sound/PlaySfxAtStart.h"
#include "core/sound/SoundManager.h"
#include "engine/Service.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "game/ScenePart.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "support/EngineFixture.h"

using engine::AudioSource;
using Kestrune::SoundManager;

namespace {
// A test body starts with the boot scene loaded and the service found in `sound`. The accessors go
// through that pointer, so a test that destroys the service must assign a new one before using
// them again.
class SoundManagerTest : public test::EngineFixture {
protected:
    // Preferences are reset before the service exists, because it reads its mute switches from
    // them and would otherwise start with those of an earlier test. The clip list is short on
    // purpose of the checks below: clips missing from it are logged when they are assigned.
    SoundManagerTest() {
        platform::Prefs::ResetInMemory();
        library.Add("mainMusic1", 100);
        library.Add("story", 80);
        library.Add("forwardButton", 0.25f);
        library.Add("spendGems", 0.9f);
        library.Add("counterIncrement", 0.6f);
        library.Add("attack_bite", 0.7f);
        library.Add("attack_claw", 0.6f);
        engine.RegisterScene("Init", [this] {
            SoundManager* made = MakeService();
            // The boot scene can be loaded again, and the copy made then is removed. Keeping the
            // first pointer stops `sound` from ending up on that copy.
            if (!sound) sound = made;
        });
        engine.RegisterScene("MainScene", [] {});
        engine.LoadScene("Init");
        RunFrames(2);
    }
    ~SoundManagerTest() override { platform::Prefs::ResetInMemory(); }

    // The sources are added before the service on the same object, and the clips are assigned
    // before the object is handed to a test. A second call while a service lives yields a copy
    // that does not take its place.
    SoundManager* MakeService() {
        SoundManager* made = nullptr;
        Build([&] {
            auto* object = Create("ScriptsDDOL");
            object->SetTag("ScriptsDDOL");
            for (int i = 0; i < 3; ++i) object->AddComponent<AudioSource>();
            made = ::test::AddServiceIfFree<SoundManager>(object);
            made->AssignClips(library);
        });
        return made;
    }
    AudioSource* Sfx() { return sound->SfxSource(); }
    AudioSource* Music() { return sound->MusicSource(); }

    engine::AudioClipLibrary library;
    SoundManager* sound = nullptr;
};
}  // namespace

TEST_F(SoundManagerTest, IsTheOneServiceAndSurvivesSceneLoadsWhileEffectsStop) {
    ASSERT_EQ(engine::Service<SoundManager>::Find(), sound);
    EXPECT_TRUE(log.Has("Audio clip 'battleMusic' is not in the clip list"));  // unassigned clips are told
    // The two attack clips of the library, attack_bite and attack_claw, end up in this list, which
    // the random one-shot test draws from.
    EXPECT_EQ(sound->attacks.size(), 2u);

    sound->PlayMainSceneMusic();
    sound->PlayForwardButton();
    engine.LoadScene("Init");  // the boot scene again: its service copy must go
    RunFrames(3);
    EXPECT_EQ(engine::Service<SoundManager>::Find(), sound);
    // Counting the objects as well as asking the service registry shows that the copy is really
    // gone and not merely unregistered.
    EXPECT_EQ(engine.FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_FALSE(Sfx()->IsPlaying());
    EXPECT_TRUE(Music()->IsClipPlaying());

    engine.LoadScene("MainScene");
    RunFrames(2);
    EXPECT_EQ(engine::Service<SoundManager>::Find(), sound);
    EXPECT_TRUE(Music()->IsClipPlaying());
}

TEST_F(SoundManagerTest, MainMusicIsNotRestartedAndReplacesTheStoryMusic) {
    sound->PlayStoryMusic();
    EXPECT_EQ(Music()->clip->name, "story");
    sound->PlayMainSceneMusic();
    EXPECT_EQ(Music()->clip->name, "mainMusic1");
    EXPECT_TRUE(Music()->loop);
    RunFor(1);
    // The position is about one second in. A restart by either of the next two calls would set it
    // back to 0, so an equal position proves that both left the running clip alone.
    const float position = Music()->Time();
    sound->PlayMainSceneMusic();
    sound->PlayMusic(sound->mainMusic1, true, 1);
    EXPECT_FLOAT_EQ(Music()->Time(), position);
}

TEST_F(SoundManagerTest, AnAssignedButStoppedClipRestarts) {
    sound->PlayMusic(sound->story, false, 0.5f);
    RunFor(1);
    sound->StopMusic();
    ASSERT_FALSE(Music()->IsPlaying());
    // The stopped source still holds its clip. A check for the same clip alone would therefore
    // skip the replay; the service must also look at whether it is playing.
    ASSERT_EQ(Music()->clip, sound->story);
    sound->PlayMusic(sound->story, false, 0.5f);
    EXPECT_TRUE(Music()->IsClipPlaying());
    EXPECT_FLOAT_EQ(Music()->Time(), 0);
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, AOneShotOnABusySourceLeavesItsClipAndVolumeAndCannotBeStoppedByName) {
    sound->PlaySource(Sfx(), sound->counterIncrement, 0.3f);
    sound->PlayOnce(sound->forwardButton, Sfx(), 1);
    EXPECT_EQ(Sfx()->clip, sound->counterIncrement);
    EXPECT_FLOAT_EQ(Sfx()->Volume(), 0.3f);
    ASSERT_EQ(Sfx()->OneShots().size(), 1u);
    sound->StopSound(sound->forwardButton, Sfx());
    // Stopping by clip matches the source's own clip, here counterIncrement. The forwardButton
    // one-shot was laid over it and is not that clip, so the call changes nothing.
    EXPECT_EQ(Sfx()->OneShots().size(), 1u);
    sound->StopSound(sound->counterIncrement, Sfx());
    EXPECT_FALSE(Sfx()->IsPlaying());

    // Idle: the clip becomes the source's own, at the given volume, not looping.
    Sfx()->loop = true;
    sound->PlayOnce(sound->spendGems, Sfx(), 0.6f);
    EXPECT_EQ(Sfx()->clip, sound->spendGems);
    EXPECT_FLOAT_EQ(Sfx()->Volume(), 0.6f);
    EXPECT_FALSE(Sfx()->loop);

    Sfx()->Stop();
    // The source is stopped first, so that silence after the next call can only mean that the call
    // started nothing.
    sound->muteAllSound = true;
    sound->PlaySpendGems();
    EXPECT_FALSE(Sfx()->IsPlaying());
}

TEST_F(SoundManagerTest, OtherEffectSourcesFollowTheEffectsSwitch) {
    // The service is never told about this source beforehand. It takes over the effects switch at
    // the moment a sound is played on it: muted by the first play, unmuted again by the loop
    // started after the second switch.
    auto* own = Create("Wolf")->AddComponent<AudioSource>();
    sound->SwitchSfxMuted();
    sound->PlayOnce(sound->forwardButton, own, 1);
    EXPECT_TRUE(own->mute);
    sound->SwitchSfxMuted();
    sound->PlaySfxLoop(sound->counterIncrement, own);
    EXPECT_FALSE(own->mute);
    EXPECT_TRUE(own->loop);
    sound->ToggleCounterLoop(true);
    EXPECT_TRUE(Sfx()->loop);
    sound->ToggleCounterLoop(false);
    EXPECT_FALSE(Sfx()->IsPlaying());
}

TEST_F(SoundManagerTest, PointSoundsAreMadeAtThePointAndRemovedAfterTheClip) {
    sound->muteAllSound = true;  // not consulted here
    sound->PlayClipAtPoint(sound->forwardButton, {3, 0, 4});
    engine::GameObject* temp = engine.Find("TempAudio_forwardButton");
    ASSERT_NE(temp, nullptr);
    auto* source = temp->GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->spatialBlend, 1);
    EXPECT_FLOAT_EQ(source->minDistance, 5);
    EXPECT_FLOAT_EQ(source->maxDistance, 25);
    EXPECT_EQ(temp->transform.Position(), engine::Vector3(3, 0, 4));
    // The clip lasts 0.25 seconds, so 0.3 seconds is enough for the temporary object to be
    // removed.
    RunFor(0.3);
    EXPECT_EQ(engine.Find("TempAudio_forwardButton"), nullptr);

    const auto before = engine.ObjectCount();
    sound->SwitchSfxMuted();
    sound->PlayClipAtPoint(sound->forwardButton, {0, 0, 0});
    // With effects muted no temporary object is created at all, rather than a silent one that
    // would need removing later.
    EXPECT_EQ(engine.ObjectCount(), before);
}

TEST_F(SoundManagerTest, AZeroFadeStopsInTheSameFrameAndALongerOneRunsInGameTime) {
    sound->PlayMainSceneMusic();
    bool done = false;
    // With a length of 0 the end volume, the stop and the callback all happen before the call
    // returns, so no frame is run before the checks.
    sound->StartFadeAudio(Music(), 0, 0, true, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Music()->Volume(), 0);
    EXPECT_FALSE(Music()->IsPlaying());

    // A fade starts a stopped source and lands exactly on its end volume.
    done = false;
    // This form takes the start volume first, then the end volume and the length; the flag says
    // whether to stop the source at the end.
    auto handle = sound->StartFadeAudio(Music(), 0.2f, 1.0f, 1.0f, false, [&] { done = true; });
    EXPECT_TRUE(Music()->IsPlaying());
    RunFor(0.5);
    // Halfway through one second the volume is 0.2 + 0.8 x 0.5 = 0.6.
    EXPECT_NEAR(Music()->Volume(), 0.6f, 0.02f);
    engine.SetTimeScale(0);
    // More than the remaining half second is run with time scale 0. In real time the fade would be
    // over, but in game time it has not moved.
    RunFor(1);
    EXPECT_FALSE(done);
    engine.SetTimeScale(1);
    RunFor(0.6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Music()->Volume(), 1.0f);
    EXPECT_FALSE(handle.IsRunning());

    // Stopped by its handle, it leaves the volume where it was.
    handle = sound->StartFadeAudio(Music(), 0, 1, true);
    RunFor(0.5);
    handle.Stop();
    RunFor(1);
    EXPECT_GT(Music()->Volume(), 0.4f);
    EXPECT_TRUE(Music()->IsPlaying());
}

TEST_F(SoundManagerTest, MuteSwitchesAreSavedAndReadBackAfterARestart) {
    sound->PlayMainSceneMusic();
    // The second music source is started by hand to show that the music switch leaves it unmuted
    // and playing.
    sound->SecondMusicSource()->clip = sound->story;
    sound->SecondMusicSource()->Play();
    auto* wolf = Create("Wolf");
    auto* wolfSource = wolf->AddComponent<AudioSource>();
    // The muter belongs to the wolf's own source and copies the switch while frames run, so it
    // lags the service's own source by up to a frame.
    wolf->AddComponent<Kestrune::AudioSourceMuter>();
    RunFrames(1);

    auto* settings = Create("Settings")->AddComponent<Kestrune::AudioUI>();
    settings->SwitchSfxMuted();
    EXPECT_TRUE(Sfx()->mute);  // at once
    RunFrames(1);
    EXPECT_TRUE(wolfSource->mute);  // within a frame
    settings->SwitchMusicMuted();
    EXPECT_TRUE(Music()->mute);
    EXPECT_FALSE(sound->SecondMusicSource()->mute);
    EXPECT_TRUE(sound->SecondMusicSource()->IsPlaying());
    EXPECT_EQ(platform::Prefs::Plain().GetInt("SfxMuted"), 1);
    EXPECT_EQ(platform::Prefs::Plain().GetInt("MusicMuted"), 1);

    // A restart: a new service reads the switches back.
    engine.Destroy(&sound->Owner());
    // The frame lets the destruction take effect and frees the service slot; MakeService would not
    // fill an occupied one. The preferences stay untouched, so they alone carry the switches
    // across.
    RunFrames(1);
    ASSERT_EQ(engine::Service<SoundManager>::Find(), nullptr);
    sound = MakeService();
    RunFrames(1);
    EXPECT_TRUE(sound->SfxMuted());
    EXPECT_TRUE(sound->MusicMuted());
    EXPECT_TRUE(Sfx()->mute);
    EXPECT_TRUE(Music()->mute);
    EXPECT_FALSE(sound->SecondMusicSource()->mute);

    sound->SwitchSfxMuted();
    RunFrames(1);
    // The wolf and its muter outlived the first service. That the mute goes away shows that the
    // muter follows the new one.
    EXPECT_FALSE(wolfSource->mute);
    EXPECT_EQ(platform::Prefs::Plain().GetInt("SfxMuted"), 0);
}

TEST_F(SoundManagerTest, ARandomOneShotFromAnEmptyListPlaysNothingAndIsLogged) {
    sound->PlayRandomOnce({}, Sfx(), 1);
    EXPECT_FALSE(Sfx()->IsPlaying());
    EXPECT_TRUE(log.Has("SoundManager::PlayRandomOnce was given no clips; nothing plays"));

    // A draw close to 1 must pick the last clip and not run past the list: with two attacks, 0.99
    // x 2 = 1.98 gives index 1, attack_claw.
    engine::Random::Shared().Script({0.99f});
    sound->PlayRandomOnce(sound->attacks, Sfx(), 1);
    EXPECT_EQ(Sfx()->clip->name, "attack_claw");
}

TEST_F(SoundManagerTest, PlaySfxAtStartPlaysTheSourcesOwnClipOnce) {
    Build([&] {
        auto* chest = Create("Chest");
        // The component has no clip of its own here; it plays the one on the neighbouring source
        // and supplies the volume.
        chest->AddComponent<AudioSource>()->clip = sound->spendGems;
        chest->AddComponent<Kestrune::PlaySfxAtStart>()->volume = 0.7f;
    });
    RunFrames(1);
    auto* chestSource = engine.Find("Chest")->GetComponent<AudioSource>();
    EXPECT_TRUE(chestSource->IsClipPlaying());
    EXPECT_FLOAT_EQ(chestSource->Volume(), 0.7f);
}

// A body whose "Run" state carries the loop behaviour by its registered name.
constexpr const char* kLoopController = R"({
  "name": "LoopSoundBody",
  "parameters": [{"name": "run", "type": "bool"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": "Body_Idle", "length": 1.0, "loop": true,
     "transitions": [{"to": "Run", "conditions": [{"parameter": "run", "mode": "if"}]}]},
    {"name": "Run", "clip": "Body_Run", "length": 0.5, "loop": true, "behaviours": ["LoopSoundBehaviour"],
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "run", "mode": "ifNot"}]}]}
  ]
})";

TEST_F(SoundManagerTest, LoopSoundPlaysWhileItsAnimationStateLasts) {
    // The order matters: the controller text names the behaviour, so it is registered before the
    // controller, and the controller is registered before an Animator asks for it by name.
    Kestrune::LoopSoundBehaviour::Register();
    engine::AnimatorControllerLibrary::Register(
        engine::AnimatorController::Parse(nlohmann::json::parse(kLoopController), "LoopSoundBody"));
    auto* wolf = Create("Wolf");
    auto* wolfSource = wolf->AddComponent<AudioSource>();
    auto* animator = wolf->AddComponent<engine::Animator>("LoopSoundBody");
    auto* loop = animator->GetBehaviour<Kestrune::LoopSoundBehaviour>();
    ASSERT_NE(loop, nullptr);
    // The clip is set while the animator is still in Idle, before the Run state needs it.
    loop->stateLoopSound = sound->counterIncrement;
    RunFrames(2);
    EXPECT_FALSE(wolfSource->IsPlaying());

    animator->SetBool("run", true);
    RunFrames(1);
    EXPECT_TRUE(wolfSource->IsClipPlaying());
    EXPECT_TRUE(wolfSource->loop);
    EXPECT_EQ(wolfSource->clip, sound->counterIncrement);
    // Two seconds cover four rounds of the 0.5 second state and more than three of the 0.6 second
    // clip, so a sound that did not loop would have ended.
    RunFor(2);
    EXPECT_TRUE(wolfSource->IsClipPlaying());

    animator->SetBool("run", false);
    RunFrames(1);
    EXPECT_FALSE(wolfSource->IsPlaying());
    engine::AnimatorControllerLibrary::Clear();
}
