/*
 * Plays clips of known length on an audio source and steps game time to see when playback ends,
 * wraps, overlaps or is refused. No sound is listened to: the checks read the source's playback
 * time, flags and computed volume. The fixture supplies one source and a library with two short
 * clips, and the clip list tests reuse that library to show what a failed load leaves behind.
 * Error texts are compared with the captured log, so rewording a message breaks these tests.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineFixture.h"

using engine::AudioClipLibrary;
using engine::AudioSource;

namespace {
class AudioSourceTest : public test::EngineFixture {
protected:
    // The object's name turns up in an expected log message, and the two clips are counted in the
    // list test, so changing either here means changing those checks too. The lengths are in
    // seconds.
    AudioSourceTest() {
        source = Create("Speaker")->AddComponent<AudioSource>();
        library.Add("chirp", 0.5f);
        library.Add("song", 1.0f);
    }
    AudioClipLibrary library;
    AudioSource* source = nullptr;
};
}  // namespace

TEST_F(AudioSourceTest, AClipThatDoesNotLoopStopsAtItsLengthInGameTime) {
    source->clip = library.Get("chirp");
    source->Play();
    // Stops just short of the 0.5 s clip. The next 0.02 s carries the total to 0.51 s, past its
    // end.
    RunFor(0.49);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.49f, 1e-4);
    RunFor(0.02);
    EXPECT_FALSE(source->IsPlaying());

    // Game time: a paused game holds the clip where it is.
    source->Play();
    // With the scale at zero, two seconds of running add nothing to the playback time, which is
    // why it is compared with exactly 0.
    engine.SetTimeScale(0);
    RunFor(2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0);
}

TEST_F(AudioSourceTest, ALoopWrapsAndPitchSpeedsPlayback) {
    source->clip = library.Get("chirp");
    source->loop = true;
    source->pitch = 2;
    source->Play();
    RunFor(0.3);  // 0.6 s of clip at double speed
    EXPECT_TRUE(source->IsPlaying());
    // The 0.6 s played runs past the 0.5 s length and wraps, leaving 0.1 s.
    EXPECT_NEAR(source->Time(), 0.1f, 1e-3);
}

TEST_F(AudioSourceTest, AOneShotLaysOverTheClipAndEndsOnItsOwn) {
    source->clip = library.Get("song");
    source->SetVolume(0.4f);
    source->Play();
    source->PlayOneShot(library.Get("chirp"));
    // The one-shot must leave the assigned clip and the source's volume as they were.
    EXPECT_EQ(source->clip->name, "song");
    EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
    ASSERT_EQ(source->OneShots().size(), 1u);
    // 0.6 s is longer than the 0.5 s one-shot and shorter than the 1 s song, so exactly one of the
    // two has ended.
    RunFor(0.6);
    EXPECT_TRUE(source->OneShots().empty());
    EXPECT_TRUE(source->IsClipPlaying());

    source->PlayOneShot(library.Get("chirp"));
    // Stopping cuts off the one-shot that was just started as well as the main clip.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->OneShots().empty());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnADisabledObject) {
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Has("AudioSource on 'Speaker' has no clip to play"));

    source->clip = library.Get("song");
    source->Play();
    source->Owner().SetActive(false);  // a disabled source stops
    EXPECT_FALSE(source->IsPlaying());
    // Playing again while the object is inactive has to be refused too, not only stopped once at
    // the moment of deactivation.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AudibleVolumeFollowsMuteAndDistanceWeighedByTheBlend) {
    Create("Ears")->AddComponent<engine::AudioListener>();
    source->SetVolume(0.8f);
    source->minDistance = 5;
    source->maxDistance = 25;
    source->OwnerTransform().SetPosition({15, 0, 0});
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0.8f);  // blend 0: heard everywhere
    source->spatialBlend = 1;
    // At 15 units the source is halfway between the minimum of 5 and the maximum of 25: (25 - 15)
    // / (25 - 5) = 0.5, and 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0.4f);
    source->OwnerTransform().SetPosition({30, 0, 0});
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0);
    // Two units is inside the minimum distance, where distance takes nothing off, so the zero
    // below can come only from the mute.
    source->OwnerTransform().SetPosition({2, 0, 0});
    source->mute = true;
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0);
}

TEST_F(AudioSourceTest, TheClipListLoadsByNameAndABadListChangesNothing) {
    ASSERT_TRUE(library.LoadJson(R"({"clips": [{"name": "howl", "length": 3.2}]})", "clips.json"));
    ASSERT_TRUE(library.Get("howl"));
    EXPECT_FLOAT_EQ(library.Get("howl")->length, 3.2f);
    EXPECT_EQ(library.Get("nope"), nullptr);
    EXPECT_TRUE(log.Has("Audio clip 'nope' is not in the clip list"));

    struct Case {
        const char* json;
        const char* error;
    };
    // Several lists put a valid entry "a" before the faulty one. A loader that added entries as it
    // read them would leave "a" behind, which the checks after the loop would catch.
    const Case cases[] = {
        {"not json", "Audio clip list 'clips.json' is not valid JSON"},
        {R"({"sounds": []})", "Audio clip list 'clips.json': field 'clips' must be an array"},
        {R"({"clips": [{"name": "a", "length": 1}, {"length": 1}]})",
         "Audio clip list 'clips.json': field 'clips[1].name' must be a non-empty text"},
        {R"({"clips": [{"name": "a", "length": 0}]})",
         "Audio clip list 'clips.json': field 'clips[0].length' must be a positive number"},
        {R"({"clips": [{"name": "a", "length": "long"}]})",
         "Audio clip list 'clips.json': field 'clips[0].length' must be a positive number"},
        {R"({"clips": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]})",
         "Audio clip list 'clips.json': field 'clips[1].name' repeats 'a'"},
        {R"({"clips": [7]})", "Audio clip list 'clips.json': field 'clips[0]' must be an object"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so a message from an earlier list cannot satisfy the check.
        log.Clear();
        EXPECT_FALSE(library.LoadJson(c.json, "clips.json")) << c.json;
        EXPECT_TRUE(log.Has(c.error)) << c.json;
    }
    EXPECT_FALSE(library.Has("a"));
    // The three are the fixture's "chirp" and "song" plus "howl" from the good list, so a
    // successful load adds to the library and does not replace it.
    EXPECT_EQ(library.Clips().size(), 3u);

    EXPECT_FALSE(library.LoadFile("no/such/clips.json"));
    EXPECT_TRUE(log.Has("Audio clip list 'no/such/clips.json' could not be read"));
}

TEST_F(AudioSourceTest, TheShippedClipListLoads) {
    // A separate library, so the names found below cannot come from the fixture's clips.
    AudioClipLibrary shipped;
    ASSERT_TRUE(shipped.LoadShippedClips());
    EXPECT_TRUE(shipped.Has("mainMusic1"));
    EXPECT_TRUE(shipped.Has("spendGems"));
}
