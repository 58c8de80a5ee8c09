#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Calls `work` for 0 to count - 1 on all cores, in no order, and returns once all calls have ended. When calls throw,
/// the exception of the lowest index is thrown again, so that a fault reads the same whichever thread met it first.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace engine
