/*
 * Plays small JSON timelines through a PlayableDirector and checks when clips start and end, what
 * the standard tracks write to their bindings, and which assets are refused. The fixture registers
 * a "testLog" track kind whose clips and mixer report to the fixture's ClipLog through the
 * activeLog pointer. A test parses an asset, hands it to the director, binds targets where it
 * needs them, calls Play and then runs frames. A frame is 0.01 s unless a test passes another
 * step, so frame counts convert directly to timeline time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/AssetFields.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TrackKinds.h"
#include "engine/ui/Widget.h"
#include "support/EngineFixture.h"

namespace {

// Records the frames its clips start and end on, and how often they are processed.
struct ClipLog {
    std::vector<std::int64_t> starts, ends;
    int processed = 0;
    int mixed = 0;
};
// The factories below capture nothing and the clips are made by the engine, so this pointer is
// their way to the log of the running test. It is valid between the fixture's constructor and
// destructor.
ClipLog* activeLog = nullptr;

class LoggingClip : public engine::ClipBehaviour {
public:
    void OnClipStart(const engine::ClipFrame&) override {
        activeLog->starts.push_back(engine::Time::FrameCount());
    }
    void ProcessFrame(const engine::ClipFrame&) override { ++activeLog->processed; }
    void OnClipEnd(const engine::ClipFrame&) override {
        activeLog->ends.push_back(engine::Time::FrameCount());
    }
};
// Counts evaluations of the whole track, whether or not a clip is active at that time.
class LoggingMixer : public engine::TrackMixer {
public:
    void ProcessFrame(engine::Object*, std::span<const float>) override { ++activeLog->mixed; }
};

class PlayableDirectorTest : public test::EngineFixture {
protected:
    // The members below are already built when this body runs, so the log can be pointed to here.
    PlayableDirectorTest() {
        activeLog = &clips;
        engine::TrackKinds::Register(
            "testLog", {nullptr, [](const engine::TimelineClip&) { return std::make_unique<LoggingClip>(); },
                        [](const engine::TimelineTrack&) { return std::make_unique<LoggingMixer>(); }});
    }
    // Track kinds are registered by static calls and have to be taken out again. The "testStop"
    // factory captures the fixture itself and must not be left behind once the fixture is gone.
    // Only one test registers it.
    ~PlayableDirectorTest() override {
        engine::TrackKinds::Remove("testLog");
        engine::TrackKinds::Remove("testStop");
        activeLog = nullptr;
    }

    // Returns null when the reader refuses the asset, with the reason logged under the name
    // "test.json". The text must be well-formed JSON, as nlohmann's parse throws otherwise.
    std::shared_ptr<const engine::TimelineAsset> Parse(const char* text) {
        engine::AssetFields fields("test.json");
        auto asset = engine::TimelineAsset::Read(nlohmann::json::parse(text), fields);
        return asset ? std::make_shared<const engine::TimelineAsset>(std::move(*asset)) : nullptr;
    }

    ClipLog clips;
    // Declared before the director, whose initialiser uses it; members are initialised in order of
    // declaration.
    engine::GameObject* holder = Create("Director");
    engine::PlayableDirector* director = holder->AddComponent<engine::PlayableDirector>();
};

// A clip at 0.5 s for 0.25 s, a fade 0 -> 1 and a move from 0 to 1 s, a prop shown from 0.2 to 0.6 s.
constexpr const char* kTimeline = R"({"name": "t", "groups": [{"name": "G", "tracks": [
    {"name": "Log", "kind": "testLog", "clips": [{"start": 0.5, "length": 0.25}]},
    {"name": "UI", "kind": "uiAlpha", "clips": [{"start": 0, "length": 1, "from": 0, "to": 1}]},
    {"name": "Camera", "kind": "transform", "clips": [{"start": 0, "length": 1, "from": [0,0,0], "to": [10,0,0]}]},
    {"name": "Prop", "kind": "activation", "clips": [{"start": 0.2, "length": 0.4}]}
]}]})";

TEST_F(PlayableDirectorTest, AClipStartsOnTheFrameItsStartIsReachedAndEndsOnce) {
    struct Case {
        double speed;
        int framesToStart;
        int framesToEnd;
        int framesToStop;
    };
    // At 0.01 s a frame: speed 1 reaches 0.5 s on frame 50 and 1 s on frame 100; speed 2 in half.
    for (const Case c : {Case{1, 50, 75, 100}, Case{2, 25, 38, 50}}) {
        // Resets the log in place, so activeLog keeps pointing to it. The other tracks are left
        // unbound here, which must not keep the timeline from playing.
        clips = {};
        director->SetAsset(Parse(kTimeline));
        int stopped = 0;
        auto connection = director->Stopped.Subscribe([&] { ++stopped; });
        director->Play();
        director->SetSpeed(c.speed);
        const std::int64_t first = engine::Time::FrameCount();
        // Runs well past the end in both cases, so a second start, end or Stopped event would show
        // in the counts.
        RunFrames(200);
        ASSERT_EQ(clips.starts.size(), 1u) << c.speed;
        EXPECT_EQ(clips.starts[0] - first, c.framesToStart) << c.speed;
        ASSERT_EQ(clips.ends.size(), 1u) << c.speed;
        EXPECT_EQ(clips.ends[0] - first, c.framesToEnd) << c.speed;
        EXPECT_EQ(stopped, 1) << c.speed;
        EXPECT_FALSE(director->IsPlaying());
        // For speed 1 this is 101: one evaluation within Play and one for each of the 100 frames
        // up to the stop.
        EXPECT_EQ(clips.mixed, c.framesToStop + 1) << c.speed;  // time 0 at Play, then every frame
    }
}

TEST_F(PlayableDirectorTest, StandardTracksDriveTheirBindingsAndStopLeavesThemAlone) {
    auto* widgetObject = Create("Fade");
    auto* widget = widgetObject->AddComponent<engine::ui::Widget>();
    auto* camera = Create("Cam");
    auto* prop = Create("Prop");
    prop->SetActive(false);
    director->SetAsset(Parse(kTimeline));
    director->SetBinding("Prop", prop);
    director->SetBinding("UI", widget);
    director->SetBinding("Camera", camera);
    director->Play();
    // No frame has run yet: Play itself evaluates time 0 and writes the fade's starting value.
    EXPECT_EQ(widget->Alpha(), 0.0f);
    RunFrames(40);
    EXPECT_NEAR(widget->Alpha(), 0.4f, 1e-4);
    EXPECT_NEAR(camera->transform.LocalPosition().x, 4.0f, 1e-3);
    EXPECT_TRUE(prop->ActiveSelf());
    // Stopping drops the graph but restores nothing. The values of 0.4 s stay, and the prop
    // remains active although its clip would have ended at 0.6 s.
    director->Stop();
    EXPECT_FALSE(director->IsGraphValid());
    RunFrames(100);
    EXPECT_NEAR(widget->Alpha(), 0.4f, 1e-4);
    EXPECT_NEAR(camera->transform.LocalPosition().x, 4.0f, 1e-3);
    EXPECT_TRUE(prop->ActiveSelf());
    // Played through, a fade ends on its authored value exactly, whatever the frame steps were.
    director->Play();
    // 33 steps of 0.031 s make 1.023 s, and no step lands on 1 s: the last goes from 0.992 past
    // the end. The final evaluation must be held to the end of the timeline, which is why the
    // values are compared exactly.
    RunFrames(33, 0.031);
    EXPECT_EQ(widget->Alpha(), 1.0f);
    EXPECT_EQ(camera->transform.LocalPosition().x, 10.0f);
    EXPECT_FALSE(prop->ActiveSelf());
}

TEST_F(PlayableDirectorTest, SpeedZeroHoldsTheTimeInGameTime) {
    director->SetAsset(Parse(kTimeline));
    director->Play();
    RunFrames(30);
    // Speed 0 is not a pause or a stop: the time stays at 0.3 s while the director still counts as
    // playing.
    director->SetSpeed(0);
    RunFrames(100);
    EXPECT_NEAR(director->Time(), 0.3, 1e-6);
    EXPECT_TRUE(director->IsPlaying());
    // Back to speed 1 first, so that the second hold is due to the time scale alone.
    director->SetSpeed(1);
    engine::Time::SetTimeScale(0);
    RunFrames(50);
    EXPECT_NEAR(director->Time(), 0.3, 1e-6);
    engine::Time::SetTimeScale(1);
    director->RebuildGraph();
    EXPECT_EQ(director->Speed(), 1.0);
}

TEST_F(PlayableDirectorTest, BadAssetsAreRefusedWithTheField) {
    // Each case breaks one rule: a known kind, clips that don't overlap, alpha within 0 to 1,
    // unique track names and a length above 0. In the second, the first clip lasts until 2 s while
    // the next starts at 1 s. Names must be unique because bindings are set by track name.
    struct Case {
        const char* json;
        const char* line;
    };
    const Case cases[] = {
        {R"({"name": "t", "groups": [{"name": "G", "tracks": [{"name": "A", "kind": "nope", "clips": []}]}]})",
         "test.json: groups[0].tracks[0].kind: unknown track kind 'nope'"},
        {R"({"name": "t", "groups": [{"name": "G", "tracks": [{"name": "A", "kind": "activation",
             "clips": [{"start": 0, "length": 2}, {"start": 1, "length": 1}]}]}]})",
         "test.json: groups[0].tracks[0].clips[1].start: overlaps the clip before it"},
        {R"({"name": "t", "groups": [{"name": "G", "tracks": [{"name": "A", "kind": "uiAlpha",
             "clips": [{"start": 0, "length": 1, "from": 0, "to": 2}]}]}]})",
         "test.json: groups[0].tracks[0].clips[0].to: must be from 0 to 1"},
        {R"({"name": "t", "groups": [{"name": "G", "tracks": [{"name": "A", "kind": "activation", "clips": []},
             {"name": "A", "kind": "activation", "clips": []}]}]})",
         "test.json: groups[0].tracks[1].name: 'A' is used by another track"},
        {R"({"name": "t", "groups": [{"name": "G", "tracks": [{"name": "A", "kind": "activation",
             "clips": [{"start": 0, "length": 0}]}]}]})",
         "test.json: groups[0].tracks[0].clips[0].length: must be above 0"},
    };
    for (const Case& c : cases) {
        // Without this, a message from an earlier case could satisfy the check.
        log.Clear();
        EXPECT_EQ(Parse(c.json), nullptr) << c.line;
        EXPECT_TRUE(log.Has(c.line)) << c.line;
    }
}

TEST_F(PlayableDirectorTest, AClipThatStopsTheDirectorEndsEvaluationSafely) {
    engine::TrackKinds::Register("testStop", {nullptr,
                                              [this](const engine::TimelineClip&) {
                                                  // Calls back into the director while the director is
                                                  // evaluating this very clip. The director is passed
                                                  // in as a field because a local struct cannot use
                                                  // the lambda's captured `this`.
                                                  struct StopClip : engine::ClipBehaviour {
                                                      engine::PlayableDirector* director;
                                                      void OnClipStart(const engine::ClipFrame&) override {
                                                          director->Play();
                                                          director->Stop();
                                                      }
                                                  };
                                                  auto clip = std::make_unique<StopClip>();
                                                  clip->director = director;
                                                  return clip;
                                              },
                                              nullptr});
    // The stopping clip begins at 0.1 s, while the "Log" clip, running since 0, is still active on
    // the track after it.
    director->SetAsset(Parse(R"({"name": "t", "groups": [{"name": "G", "tracks": [
        {"name": "S", "kind": "testStop", "clips": [{"start": 0.1, "length": 1}]},
        {"name": "Log", "kind": "testLog", "clips": [{"start": 0, "length": 1}]}]}]})"));
    director->Play();
    RunFrames(20);
    EXPECT_FALSE(director->IsGraphValid());
    // Stopping in the middle of a clip does not count as reaching its end, so the running "Log"
    // clip gets no OnClipEnd.
    EXPECT_TRUE(clips.ends.empty());
}

}  // namespace
