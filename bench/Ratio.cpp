/*
 * Gives a benchmark program its timings and its heap counts. The `Report` constructor runs what
 * `measure` has registered, so work registered later is not timed; `BestTimes` writes the lowest
 * times into the map that `ratio` reads by name. The replaced `operator new` and `operator delete`
 * keep the per-thread counters that `heapUse` copies out.
 */
#include "Ratio.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace palace::bench {
namespace {

thread_local HeapUse heap;

/// Whatever else the machine does only ever adds time, so the best of several runs is the truest.
class BestTimes final : public benchmark::BenchmarkReporter {
public:
    explicit BestTimes(std::map<std::string, double>& seconds) : seconds_(seconds) {}

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean and the
            // deviation, which must not compete for the minimum.
            if (run.run_type != Run::RT_Iteration) continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            double& best = seconds_.try_emplace(run.run_name.function_name, seconds).first->second;
            best = std::min(best, seconds);
        }
    }

private:
    std::map<std::string, double>& seconds_;
};

}  // namespace

Report::Report(std::string_view title, int argc, char** argv) {
    std::printf("%s\n", std::string(title).c_str());
    std::string defaults[] = {"--benchmark_repetitions=9", "--benchmark_min_time=0.1",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments{argv[0]};
    for (std::string& option : defaults) arguments.push_back(option.data());
    // The caller's options come after the defaults, so the same flag given on the command line
    // wins.
    arguments.insert(arguments.end(), argv + 1, argv + argc);

    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    BestTimes reporter(seconds_);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

void Report::atMost(std::string_view what, double figure, double limit) {
    // One figure over its limit stays recorded, whatever passes later; a NaN figure fails too.
    held_ &= figure <= limit;
    std::printf("  %-68s %8.2f  (at most %g)%s\n", std::string(what).c_str(), figure, limit,
                figure <= limit ? "" : "  OVER");
}

HeapUse heapUse() {
    return heap;
}

}  // namespace palace::bench

[[gnu::noinline]] void* operator new(std::size_t size) {
    void* memory = std::malloc(size);
    if (!memory) throw std::bad_alloc();
    ++palace::bench::heap.allocations;
    palace::bench::heap.bytesHeld += static_cast<std::ptrdiff_t>(malloc_usable_size(memory));
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    // The size must be read before `free`, and by the same measure that `operator new` added.
    palace::bench::heap.bytesHeld -= static_cast<std::ptrdiff_t>(malloc_usable_size(memory));
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
