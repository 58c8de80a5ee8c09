/*
 * Runs numbered work on several threads that take indices from one shared counter, and rethrows
 * the first failure recorded once all of them have stopped.
 */
#include "bake/frame/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace bake {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::once_flag failed;
    std::exception_ptr failure;
    const auto drain = [&] {
        try {
            for (size_t index = next++; index < count; index = next++) work(index);
        } catch (...) {
            // Moves the counter to the end, so the other threads finish their current item and
            // take no more.
            next = count;
            std::call_once(failed, [&] { failure = std::current_exception(); });
        }
    };
    {
        // The closing brace joins the helpers, so `failure` is read only after the last write to
        // it.
        std::vector<std::jthread> helpers;
        for (size_t i = 1; i < std::min<size_t>(count, std::thread::hardware_concurrency()); ++i)
            helpers.emplace_back(drain);
        // The caller works too, which covers a hardware_concurrency of 0, where no helper starts.
        drain();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace bake
