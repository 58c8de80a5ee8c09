#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` for 0 to count - 1 on all cores, in no order. The first exception is thrown again once all have ended.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake
