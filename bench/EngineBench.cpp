// One frame of a scene with 10,000 components doing trivial work, against a bare loop of 10,000
// virtual calls doing the same work; the cost of resuming 10,000 routines waiting on game time,
// against 10,000 resumes of bare C++20 coroutines; and a frame in which 10,000 routines wait and
// none is due.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <cstdio>
#include <exception>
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
[[gnu::optimize("no-devirtualize-speculatively", "no-devirtualize")]] void BM_BareLoop(
    benchmark::State& state) {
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

// The least a coroutine resume costs: no scheduler, just the resume through the handle.
struct BareTask {
    struct promise_type {
        BareTask get_return_object() {
            return BareTask{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

BareTask BareSleeper(int& ticks) {
    while (true) {
        ++ticks;
        co_await std::suspend_always{};
    }
}

void BM_BareResume(benchmark::State& state) {
    std::vector<int> ticks(kCount);
    std::vector<std::coroutine_handle<BareTask::promise_type>> handles;
    for (int i = 0; i < kCount; ++i) handles.push_back(BareSleeper(ticks[i]).handle);
    for (auto h : handles) h.resume();
    for (auto _ : state) {
        for (auto h : handles) h.resume();
        benchmark::ClobberMemory();
    }
    for (auto h : handles) h.destroy();
}

void BM_ResumeRoutines(benchmark::State& state) {
    engine::Engine engine;
    auto* host = engine.CreateObject("host")->AddComponent<Host>();
    for (int i = 0; i < kCount; ++i) host->StartRoutine(Sleeper());
    engine.Step(0.016);
    for (auto _ : state) {
        engine.Step(0.016);  // every routine is due and resumes once
    }
}

engine::Routine LongSleeper(double seconds) {
    while (true) co_await engine::WaitSeconds(seconds);
}

void BM_WaitingRoutines(benchmark::State& state) {
    engine::Engine engine;
    auto* host = engine.CreateObject("host")->AddComponent<Host>();
    for (int i = 0; i < kCount; ++i) host->StartRoutine(LongSleeper(1e6 + i % 7));
    engine.Step(0.016);
    for (auto _ : state) {
        engine.Step(0.016);  // none is due
    }
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) engine.Step(0.016);
}

BENCHMARK(BM_BareLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
// The resume figures are a ratio of two short runs; repeated, the quickest of each counts.
BENCHMARK(BM_BareResume)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_ResumeRoutines)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_WaitingRoutines)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    bench::Report report;
    if (!bench::Run(argc, argv, report)) return 1;
    const double bare = report.Microseconds("BM_BareLoop");
    const double frame = report.Microseconds("BM_EngineFrame");
    const double empty = report.Microseconds("BM_EmptyFrame");
    const double routines = report.Microseconds("BM_ResumeRoutines") - empty;
    const double bareResume = report.Microseconds("BM_BareResume");
    const double waiting = report.Microseconds("BM_WaitingRoutines");
    std::printf("bare loop of %d virtual calls: %.2f us\n", kCount, bare);
    std::printf("frame of %d components: %.2f us\n", kCount, frame);
    std::printf("resume %d routines waiting on game time: %.2f us\n", kCount, routines);
    std::printf("resume %d bare coroutines: %.2f us\n", kCount, bareResume);
    std::printf("frame with %d routines waiting, none due: %.3f us (empty frame %.3f us)\n", kCount, waiting,
                empty);
    std::printf("routines/bare resume ratio: %.2f\n", routines / bareResume);
    std::printf("frame/bare ratio: %.2f\n", frame / bare);
    return 0;
}
