/*
 * Hands out indices through one atomic counter to the calling thread and its helpers, so each
 * takes new work as soon as it is free. A throw does not stop the remaining indices.
 */
#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex failing;
    size_t failedAt = count;
    std::exception_ptr failure;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                const std::scoped_lock lock(failing);
                if (index < failedAt) {
                    failedAt = index;
                    failure = std::current_exception();
                }
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        // Starts at 1 because the caller drains too. If the core count is unknown it reads 0, and
        // the caller does everything.
        for (size_t i = 1; i < std::min<size_t>(count, std::thread::hardware_concurrency()); ++i)
            helpers.emplace_back(drain);
        drain();
    }
    // The helpers joined at the end of the block above, so no lock is needed here.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
