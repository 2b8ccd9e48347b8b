// One frame of a scene with 10,000 components doing trivial work, against a bare loop of 10,000
// virtual calls doing the same work; and the cost of resuming 10,000 routines waiting on game time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "BenchReport.h"
#include "engine/Engine.h"

namespace {

constexpr int kCount = 10000;

class Counter : public engine::Component {
public:
    void OnFrame() override { ++ticks; }
    int ticks = 0;
};

struct BareBase {
    virtual ~BareBase() = default;
    virtual void Tick() = 0;
};
struct Bare : BareBase {
    void Tick() override { ++ticks; }
    int ticks = 0;
};

// The baseline must really dispatch through the vtable, as the engine's loop does; without this
// the compiler guesses the one derived type and inlines the call.
[[gnu::optimize("no-devirtualize-speculatively", "no-devirtualize")]] void BM_BareLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<BareBase>> items;
    for (int i = 0; i < kCount; ++i) items.push_back(std::make_unique<Bare>());
    for (auto _ : state) {
        for (auto& item : items) item->Tick();
        benchmark::ClobberMemory();
    }
}

void BM_EngineFrame(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < kCount; ++i) engine.CreateObject("c")->AddComponent<Counter>();
    engine.Step(0.016);
    for (auto _ : state) {
        engine.Step(0.016);
        benchmark::ClobberMemory();
    }
}

engine::Routine Sleeper() {
    while (true) co_await engine::WaitSeconds(0.0);
}

class Host : public engine::Component {};

void BM_ResumeRoutines(benchmark::State& state) {
    engine::Engine engine;
    auto* host = engine.CreateObject("host")->AddComponent<Host>();
    for (int i = 0; i < kCount; ++i) host->StartRoutine(Sleeper());
    engine.Step(0.016);
    for (auto _ : state) {
        engine.Step(0.016);  // every routine is due and resumes once
    }
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) engine.Step(0.016);
}

BENCHMARK(BM_BareLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResumeRoutines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::Report report;
    if (!bench::Run(argc, argv, report)) return 1;
    const double bare = report.Microseconds("BM_BareLoop");
    const double frame = report.Microseconds("BM_EngineFrame");
    const double routines = report.Microseconds("BM_ResumeRoutines") - report.Microseconds("BM_EmptyFrame");
    std::printf("bare loop of %d virtual calls: %.2f us\n", kCount, bare);
    std::printf("frame of %d components: %.2f us\n", kCount, frame);
    std::printf("resume %d routines waiting on game time: %.2f us\n", kCount, routines);
    std::printf("frame/bare ratio: %.2f\n", frame / bare);
    return 0;
}
