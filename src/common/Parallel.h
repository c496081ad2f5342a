// Work spread over the machine's cores: a few threads that take the pieces of one job in turn.
#pragma once

#include <cstddef>
#include <functional>
#include <stop_token>

namespace palace {

/// How many threads `inParallel` uses at most: one for each core.
unsigned workerCount();

/// Calls `work(piece)` once for each piece below `count`, on up to `workerCount()` threads of which the caller is one,
/// and returns when every call has returned. Pieces begin in the order of their numbers, so the longest should come
/// first. If calls throw, the exception of the lowest piece is thrown once all are done, whatever the threads' timing.
/// Once `stop` is requested, the pieces not yet begun are left undone.
void inParallel(std::size_t count, const std::function<void(std::size_t piece)>& work, std::stop_token stop = {});

}  // namespace palace
