// Whole 3-versus-3 battles without a scene at a fixed 60 Hz step: both sides choose by the opponent's
// rules, the player's blows play scripted quick-time results. Prints the frames a battle takes and the
// battles played per second on one core, against an empty engine frame measured in the same run.
#include <cstdio>
#include <memory>
#include <string>

#include "BenchReport.h"
#include "abilities/AnimalType.h"
#include "battle/BattleAnimalDataFactory.h"
#include "battle/BattleTeamEntityData.h"
#include "battle/HeadlessBattle.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

using namespace Kestrune;

constexpr double kStep = 1.0 / 60;
// Upper bound handed to RunToEnd for one battle: 36,000 frames, which at 60 a second is ten
// minutes of game time.
constexpr int kMaxFrames = 60 * 60 * 10;
constexpr int kPlayerLevel = 10;

BattleTeamEntityData Side(AnimalType kind) {
    return BattleTeamEntityData(BattleAnimalDataFactory::GenerateBattleAnimalData(kind, kPlayerLevel),
                                BattleAnimalDataFactory::GenerateBattleAnimalData(kind, kPlayerLevel),
                                BattleAnimalDataFactory::GenerateBattleAnimalData(kind, kPlayerLevel));
}

void BM_Battle(benchmark::State& state) {
    // Declared before the scope that points at it, so it outlives that scope; its captured lines
    // are searched after each battle.
    engine::CapturingLogSink quiet;
    engine::ScopedLogSink scope(&quiet);
    engine::Engine engine;
    // A fixed seed makes the random sequence start alike in each call of this function; later
    // battles carry on from where the last one left it.
    engine::Random::Shared().Seed(26);
    auto battle = std::make_unique<HeadlessBattle>(engine);
    battle->quickTime.results = {{3, 4}, {1, 1}, {2, 4}};
    engine.Step(kStep);
    long long frames = 0;
    long long battles = 0;
    long long watchdogEnds = 0;
    for (auto _ : state) {
        // Each battle gets newly generated teams, and the pause keeps the cost of generating them
        // out of the battle's time.
        state.PauseTiming();
        BattleTeamEntityData wolves = Side(AnimalType::DoomshroudWolf);
        BattleTeamEntityData bulls = Side(AnimalType::Bull);
        state.ResumeTiming();
        battle->Start(wolves, bulls, kStep);
        frames += battle->RunToEnd(kStep, kMaxFrames) + 1;
        battle->Clear();
        engine.Step(kStep);
        ++battles;
        for (const auto& line : quiet.Lines())
            if (line.text.find("did not end in time") != std::string::npos) ++watchdogEnds;
        // Without this the next pass would count this battle's lines again, and the search would
        // grow longer with each battle.
        quiet.Clear();
    }
    // A mean per battle: 3 battles with 3,600 frames in total give 1,200.
    state.counters["frames"] = battles > 0 ? static_cast<double>(frames) / static_cast<double>(battles) : 0;
    state.counters["watchdog"] =
        battles > 0 ? static_cast<double>(watchdogEnds) / static_cast<double>(battles) : 0;
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) engine.Step(kStep);
}

BENCHMARK(BM_Battle)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    bench::Report report;
    if (!bench::Run(argc, argv, report)) return 1;
    const double battle = report.Microseconds("BM_Battle");
    const double frames = report.Counter("BM_Battle", "frames");
    const double empty = report.Microseconds("BM_EmptyFrame");
    // Both times are in microseconds: a battle of 2,400 over 1,200 frames gives 2.00 per frame,
    // and against an empty frame of 0.500 the ratio prints as 4.0.
    const double perFrame = frames > 0 ? battle / frames : 0;
    std::printf("battle frame: %.2f us, empty engine frame: %.3f us, ratio: %.1f\n", perFrame, empty,
                empty > 0 ? perFrame / empty : 0.0);
    std::printf("actions ended by the watchdog per battle: %.2f\n", report.Counter("BM_Battle", "watchdog"));
    std::printf("frames per battle: %.0f\n", frames);
    // One second is 1e6 microseconds, so a battle of 2,400 prints 417.
    std::printf("battles per second: %.0f\n", battle > 0 ? 1e6 / battle : 0.0);
    return 0;
}
