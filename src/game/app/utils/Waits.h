#pragma once

#include <functional>

#include "engine/scene/Routine.h"

namespace Utils {

/// Real time. Unlike engine::RealSeconds, zero seconds do not wait at all.
engine::Routine WaitForSecondsNoTimeScale(float seconds);
/// Counts physics steps. `breakCheck` is asked before each, and ends the wait by answering true.
engine::Routine WaitForSecondsFixed(float seconds, std::function<bool()> breakCheck = {});

}  // namespace Utils
