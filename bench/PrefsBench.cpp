// Preference writes and loads on the file-backed store, against a whole-file store measured in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "platform/SqlitePrefsDatabase.h"

namespace fs = std::filesystem;

namespace {

constexpr int WRITES_PER_FRAME = 30;
constexpr int SAVE_KEYS = 700;
constexpr int LOAD_KEYS = 2000;

fs::path BenchDir(const char* name) {
    const fs::path dir =
        fs::temp_directory_path() / ("kestrune-bench-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    return dir;
}

std::string Key(int i) {
    return "WolfData_" + std::to_string(i % 60) + "_Field" + std::to_string(i);
}

// A typical value: an integer or a short array text, as the habitat and wolf arrays are.
std::string Value(int i, int round) {
    return "AQEAAAACAAAAAwAAAA" + std::to_string(i + round) + "==";
}

void FillSave(platform::SqlitePrefsDatabase& db, int keys) {
    for (int i = 0; i < keys; ++i) {
        if (i % 2 == 0) {
            db.Plain().SetString(Key(i), Value(i, 0));
        } else if (i % 4 == 1) {
            db.Second().SetInt(Key(i), i);
        } else {
            db.Plain().SetInt(Key(i), i);
        }
    }
    db.Flush();
    db.CommitFrame();
}

// (a) One frame of 30 writes into the file-backed store, with that frame's commit.
void BM_FrameOf30Writes(benchmark::State& state) {
    const fs::path dir = BenchDir("frame");
    auto db = platform::SqlitePrefsDatabase::Open(dir);
    FillSave(*db, SAVE_KEYS);
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int w = 0; w < WRITES_PER_FRAME; ++w) {
            const int i = (round * WRITES_PER_FRAME + w) % SAVE_KEYS;
            if (w % 3 == 0) {
                db->Second().SetInt(Key(i), round);
            } else {
                db->Plain().SetString(Key(i), Value(i, round));
            }
        }
        db->CommitFrame();
    }
    state.SetItemsProcessed(state.iterations() * WRITES_PER_FRAME);
    db.reset();
    fs::remove_all(dir);
}

// (b) The baseline: a whole-file preferences store that saves every change at once, rewriting all 700 keys
// to a temporary file and renaming it into place. Like the frame commit of (a) it does not fsync, so both
// survive a killed process and neither is synced against power loss.
class WholeFileStore {
public:
    explicit WholeFileStore(fs::path file) : file_(std::move(file)), temporary_(file_.string() + ".tmp") {}
    void Set(const std::string& key, const std::string& value) {
        values_[key] = value;
        Save();
    }

private:
    void Save() {
        text_.clear();
        text_ += "<map>\n";
        for (const auto& [key, value] : values_) {
            text_ += "  <string name=\"";
            text_ += key;
            text_ += "\">";
            text_ += value;
            text_ += "</string>\n";
        }
        text_ += "</map>\n";
        std::FILE* out = std::fopen(temporary_.c_str(), "wb");
        if (!out) return;
        std::fwrite(text_.data(), 1, text_.size(), out);
        std::fclose(out);
        std::rename(temporary_.c_str(), file_.c_str());
    }

    fs::path file_;
    fs::path temporary_;
    std::map<std::string, std::string> values_;
    std::string text_;
};

void BM_FrameOf30WritesWholeFile(benchmark::State& state) {
    const fs::path dir = BenchDir("wholefile");
    fs::create_directories(dir);
    WholeFileStore store(dir / "prefs.xml");
    for (int i = 0; i < SAVE_KEYS; ++i) store.Set(Key(i), Value(i, 0));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int w = 0; w < WRITES_PER_FRAME; ++w) {
            const int i = (round * WRITES_PER_FRAME + w) % SAVE_KEYS;
            store.Set(Key(i), Value(i, round));
        }
    }
    state.SetItemsProcessed(state.iterations() * WRITES_PER_FRAME);
    fs::remove_all(dir);
}

// (c) Open a save of 2,000 keys and load it into memory.
void BM_OpenAndLoad2000Keys(benchmark::State& state) {
    const fs::path dir = BenchDir("load");
    {
        auto db = platform::SqlitePrefsDatabase::Open(dir);
        FillSave(*db, LOAD_KEYS);
    }
    for (auto _ : state) {
        auto db = platform::SqlitePrefsDatabase::Open(dir);
        benchmark::DoNotOptimize(db->Plain().HasKey(Key(0)));
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    fs::remove_all(dir);
}

BENCHMARK(BM_FrameOf30Writes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOf30WritesWholeFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenAndLoad2000Keys)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's real time per iteration, in seconds, for the summary lines.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            seconds[run.run_name.function_name] =
                run.real_accumulated_time / static_cast<double>(run.iterations);
        }
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto get = [&](const char* name) {
        auto it = reporter.seconds.find(name);
        return it == reporter.seconds.end() ? 0.0 : it->second;
    };
    const double frame = get("BM_FrameOf30Writes");
    const double wholeFile = get("BM_FrameOf30WritesWholeFile");
    const double load = get("BM_OpenAndLoad2000Keys");
    std::printf("per write: %.2f us\n", frame / WRITES_PER_FRAME * 1e6);
    std::printf("whole-file ratio: %.0fx\n", frame > 0 ? wholeFile / frame : 0.0);
    std::printf("load 2000 keys: %.2f ms\n", load * 1e3);
    return 0;
}
