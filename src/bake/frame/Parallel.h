#pragma once

#include "engine/core/Parallel.h"

namespace bake {

using engine::ParallelFor;

}  // namespace bake
