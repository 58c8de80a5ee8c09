#pragma once

#include <vector>

namespace engine {

/// A value over time: a smooth line through keys, each with the slope it is entered and left at.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };
    enum class Wrap { Clamp, Loop, PingPong };

    Curve() = default;
    explicit Curve(std::vector<Key> keys, Wrap wrap = Wrap::Clamp);
    /// Straight lines between the keys, whatever their slopes.
    static Curve Polyline(std::vector<Key> keys, Wrap wrap = Wrap::Clamp);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    /// The time of the last key.
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    float Wrapped(float time) const;

    std::vector<Key> _keys;
    Wrap _wrap = Wrap::Clamp;
};

}  // namespace engine
