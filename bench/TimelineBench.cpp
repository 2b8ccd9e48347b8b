// One frame of the whole main scene while the intro cutscene plays (its cast built, its director
// evaluating the tracks, its conversation on the dialogue screen) against one frame of the same
// scene with no cutscene, measured in the same run.
#include <cstdio>
#include <memory>

#include "BenchReport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/i18n/Localization.h"
#include "platform/DeviceClock.h"
#include "platform/FakeDeviceClock.h"
#include "platform/InProcessRoomClient.h"
#include "platform/InProcessRoomService.h"
#include "platform/LocalNotifications.h"
#include "platform/PreferenceStores.h"
#include "platform/RecordingLocalNotifications.h"
#include "platform/RoomClient.h"
#include "scenes/GameScenes.h"
#include "tutorial/cutscenes/CutsceneController.h"

namespace {

// The step is fixed in simulated seconds, so every frame advances the scene by the same amount
// however long it takes to compute. Run(1) makes 63 steps, because 62 steps reach only 0.992.
constexpr double kFrame = 0.016;

// The main scene loaded on fresh in-memory stores with the machine's stand-in services.
struct MainScene {
    // Member order matters here. The log scope holds the address of quiet, and client holds
    // service and posts into engine. Destruction runs in reverse, so each user goes before what it
    // uses.
    engine::CapturingLogSink quiet;
    engine::ScopedLogSink scope{&quiet};
    platform::FakeDeviceClock clock;
    platform::RecordingLocalNotifications notifications;
    engine::Engine engine;
    platform::InProcessRoomService service;
    // The callback captures this, so a MainScene must stay at the address where it was built.
    platform::InProcessRoomClient client{
        service, [this](std::function<void()> a) { engine.MainThread().Post(std::move(a)); }};
    Kestrune::CutsceneController* cutscenes = nullptr;

    // The seed, the empty stores and the three services are set before LoadScene, so the scene
    // starts from the same state on each construction.
    MainScene() {
        engine::Random::Shared().Seed(40);
        platform::Prefs::ResetInMemory();
        engine::Service<const platform::DeviceClock>::Register(&clock);
        engine::Service<platform::LocalNotifications>::Register(&notifications);
        engine::Service<platform::RoomClient>::Register(&client);
        engine::AudioClipLibrary::Shared().LoadShippedClips();
        engine::i18n::Localization::Shared().LoadTables(KESTRUNE_SOURCE_ASSETS_DIR "/i18n");
        Kestrune::RegisterScenes(engine);
        engine.LoadScene("MainScene");
        Run(2);
        cutscenes = engine.FindObjectOfType<Kestrune::CutsceneController>();
    }
    // The registered services are members of this object. They are unregistered here, before
    // member destruction starts, so that no global pointer outlives them.
    ~MainScene() {
        engine::Service<platform::RoomClient>::Reset();
        engine::Service<platform::LocalNotifications>::Reset();
        engine::Service<const platform::DeviceClock>::Reset();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) engine.Step(kFrame);
    }
};

void BM_IdleFrame(benchmark::State& state) {
    MainScene scene;
    for (auto _ : state) scene.engine.Step(kFrame);
}

void BM_IntroFrame(benchmark::State& state) {
    MainScene scene;
    if (!scene.cutscenes) {
        state.SkipWithError("the main scene has no cutscene player");
        return;
    }
    // The start and the opening second lie outside the timed loop.
    scene.cutscenes->StartStoryboard();
    scene.Run(1);  // past the opening fade: the timeline plays
    long long idleFrames = 0;
    for (auto _ : state) {
        scene.engine.Step(kFrame);
        // The step that ends the cutscene is still timed. Only the restart and its one-second
        // lead-in are excluded, so the counter shows how many restarts the run needed.
        if (scene.cutscenes->CurrentCutscene()) continue;
        ++idleFrames;
        state.PauseTiming();
        scene.cutscenes->StartStoryboard();
        scene.Run(1);
        state.ResumeTiming();
    }
    state.counters["restarts"] = static_cast<double>(idleFrames);
}

BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_IntroFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    bench::Report report;
    if (!bench::Run(argc, argv, report)) return 1;
    const double idle = report.Microseconds("BM_IdleFrame");
    const double intro = report.Microseconds("BM_IntroFrame");
    std::printf("idle frame: %.1f us, intro frame: %.1f us\n", idle, intro);
    // A ratio of 1.50 means an intro frame costs half as much again as an idle one. A zero idle
    // time prints 0.00 instead of dividing by it.
    std::printf("cutscene/idle frame ratio: %.2f\n", idle > 0 ? intro / idle : 0.0);
    return 0;
}
