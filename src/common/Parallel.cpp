/*
 * Shares out the pieces of a job through one atomic counter, from which the helpers and the caller
 * each take the next number.
 */
#include "common/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace palace {

unsigned workerCount() {
    // The library may answer 0 when it cannot tell the number of cores.
    return std::max(1U, std::thread::hardware_concurrency());
}

void inParallel(std::size_t count, const std::function<void(std::size_t piece)>& work, std::stop_token stop) {
    std::atomic<std::size_t> next = 0;
    std::mutex failureMutex;
    std::size_t failedPiece = count;
    std::exception_ptr failure;

    const auto takePieces = [&] {
        for (std::size_t piece = next++; piece < count && !stop.stop_requested(); piece = next++) {
            try {
                work(piece);
            } catch (...) {
                const std::scoped_lock lock(failureMutex);
                // A failure does not end the loop, so a lower piece can still replace it: if 5
                // throws before 2, the exception of 2 is kept.
                if (piece < failedPiece) {
                    failedPiece = piece;
                    failure = std::current_exception();
                }
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        // Counts from 1 because the caller works too; a single piece starts no helper.
        for (std::size_t thread = 1; thread < std::min<std::size_t>(workerCount(), count); ++thread)
            helpers.emplace_back(takePieces);
        takePieces();
    }  // and so joined
    if (failure) std::rethrow_exception(failure);
}

}  // namespace palace
