/*
 * Evaluates a cubic curve through keys kept sorted by time. Evaluate first maps the time into the
 * curve's range by the wrap mode, then finds the two keys around it and blends them. Polyline goes
 * through the sorting constructor before it sets slopes, since these depend on which keys are
 * neighbours.
 */
#include "engine/core/Curve.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

Curve::Curve(std::vector<Key> keys, Wrap wrap) : _keys(std::move(keys)), _wrap(wrap) {
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Polyline(std::vector<Key> keys, Wrap wrap) {
    Curve curve(std::move(keys), wrap);
    for (size_t i = 1; i < curve._keys.size(); ++i) {
        Key& from = curve._keys[i - 1];
        Key& to = curve._keys[i];
        // Keys that share a time make a step; slope 0 avoids dividing by zero there.
        from.outSlope = to.inSlope = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
    }
    return curve;
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    time = Wrapped(time);
    // Finds the first key strictly later, so of keys at one time the last counts, and span below
    // is never 0.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == _keys.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The slope term vanishes at both keys. Values 0 to 10 over span 2 with slopes 5 give 1.5625 +
    // 0.9375 = 2.5 at t = 0.25, a straight line.
    return SmoothStep(from.value, next->value, t) + span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

float Curve::Wrapped(float time) const {
    const float start = _keys.front().time;
    switch (_wrap) {
        case Wrap::Loop: return start + Repeat(time - start, EndTime() - start);
        case Wrap::PingPong: return start + PingPong(time - start, EndTime() - start);
        case Wrap::Clamp: break;
    }
    return time;
}

}  // namespace engine
