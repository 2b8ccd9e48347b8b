#pragma once

// Runs the registered benchmarks with the usual console output and keeps each one's real time
// per iteration (the least over its repetitions), so a program can print its figures (and ratios against a
// baseline measured in the same run) as its last lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>

namespace bench {

class Report : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const double microseconds = run.real_accumulated_time / static_cast<double>(run.iterations) * 1e6;
            // With repetitions the quickest one counts: the one a busy machine disturbed least.
            auto [it, added] = microseconds_.emplace(run.run_name.function_name, microseconds);
            if (!added) it->second = std::min(it->second, microseconds);
            for (const auto& [counter, value] : run.counters)
                counters_[run.run_name.function_name + "/" + counter] = value.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Microseconds(const std::string& name) const {
        auto it = microseconds_.find(name);
        return it == microseconds_.end() ? 0.0 : it->second;
    }

    // A counter the benchmark set on its state; 0 when it set none.
    double Counter(const std::string& name, const std::string& counter) const {
        auto it = counters_.find(name + "/" + counter);
        return it == counters_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> microseconds_;
    std::map<std::string, double> counters_;
};

inline bool Run(int argc, char** argv, Report& report) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return true;
}

}  // namespace bench
