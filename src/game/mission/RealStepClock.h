#pragma once

#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/Time.h"

/// Real time from one step to the next, for what must follow neither slow motion nor a hitch.
class RealStepClock {
public:
    static constexpr float LongestStep = 0.02f;

    void Restart() { _lastTime = engine::Time::RealNow(); }
    float Step() {
        const double now = engine::Time::RealNow();
        return engine::Clamp(static_cast<float>(now - std::exchange(_lastTime, now)), 0.0f, LongestStep);
    }

private:
    double _lastTime = 0;
};
