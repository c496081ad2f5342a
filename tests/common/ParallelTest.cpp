/*
 * Runs pieces of work on several threads and checks which pieces ran, which exception reaches the
 * caller and how a stop request ends the run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Parallel.h"

namespace palace {
namespace {

TEST(Parallel, RunsEveryPieceOnceAndThrowsWhatTheLowestFailingPieceThrew) {
    // Thread timing differs between runs, so one pass could succeed by luck.
    for (int run = 0; run < 20; ++run) {
        std::vector<std::atomic<int>> runs(500);
        std::string thrown;
        try {
            inParallel(runs.size(), [&](std::size_t piece) {
                ++runs[piece];
                // Pieces 37, 137, 237, 337 and 437 throw; the caller must get "37" whichever came
                // first in time, and the other pieces must still run.
                if (piece % 100 == 37) throw std::runtime_error(std::to_string(piece));
            });
        } catch (const std::runtime_error& error) {
            thrown = error.what();
        }
        EXPECT_EQ(thrown, "37");
        for (const std::atomic<int>& count : runs) ASSERT_EQ(count, 1);
    }
}

TEST(Parallel, BeginsNoPieceOnceStopped) {
    std::stop_source stop;
    std::atomic<int> begun = 0;
    inParallel(
        1000,
        [&](std::size_t) {
            ++begun;
            stop.request_stop();
        },
        stop.get_token());
    EXPECT_GE(begun, 1);
    EXPECT_LE(begun, static_cast<int>(workerCount())) << "each thread begins one piece at most before it sees the stop";

    begun = 0;
    // The token was stopped by the run above, so not even a first piece begins.
    inParallel(
        10, [&](std::size_t) { ++begun; }, stop.get_token());
    EXPECT_EQ(begun, 0);
}

}  // namespace
}  // namespace palace
