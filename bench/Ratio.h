// Speed is stated as ratios between measurements of one run, so that it holds on any machine. A benchmark program
// calls `measure` for each piece of work, makes a `Report`, and ends with `Report::finish`.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace palace::bench {

/// Registers a piece of work to be timed.
void measure(const char* name, auto work) {
    benchmark::RegisterBenchmark(name, [work](benchmark::State& state) {
        for ([[maybe_unused]] auto round : state) work();
    });
}

class Report {
public:
    /// Runs the registered benchmarks several times over, in turns, and keeps the best time of each.
    Report(std::string_view title, int argc, char** argv);

    /// Seconds for one iteration of a benchmark.
    double seconds(const std::string& benchmark) const { return seconds_.at(benchmark); }

    /// Prints a figure beside its limit.
    void atMost(std::string_view what, double figure, double limit);

    /// The same for the time of one benchmark over that of another.
    void ratio(std::string_view what, const std::string& benchmark, const std::string& baseline, double limit) {
        atMost(what, seconds(benchmark) / seconds(baseline), limit);
    }

    /// The program's exit code: 1 if a figure was over its limit.
    int finish() const { return held_ ? 0 : 1; }

private:
    std::map<std::string, double> seconds_;
    bool held_ = true;
};

/// What this thread has asked of `operator new`.
struct HeapUse {
    std::size_t allocations = 0;
    std::ptrdiff_t bytesHeld = 0;
};

HeapUse heapUse();

}  // namespace palace::bench
