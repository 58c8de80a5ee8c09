/*
 * Supplies the building blocks of sound synthesis: conversion of seconds to samples, values that
 * change over time, and a filter steered by such a value. A contour checks the order of its points
 * when it is built, and reading it relies on that. The filter looks up its cut-off as it runs,
 * with the time taken modulo the period, while its state carries on across periods.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {

size_t SamplesIn(float seconds) {
    // Negative times count as 0, so that the cast to an unsigned size can't wrap round.
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * double{SampleRate}));
}

Contour::Contour(const Recipe& recipe) {
    if (recipe.IsNumber()) {
        _points.emplace_back(0.0f, recipe.Float());
        return;
    }
    for (const Recipe& point : recipe.Items()) _points.push_back(point.Vec2());
    // Equal times are allowed and make the value jump.
    if (_points.empty() || !std::ranges::is_sorted(_points, {}, [](glm::vec2 point) { return point.x; })) {
        recipe.Fail("expected [seconds, value] points in order of time");
    }
}

float Contour::At(float seconds) const {
    // Finds the first point strictly later than the moment, so the division below can't be by zero
    // even where two points share a time. Outside the points, the nearest end value holds.
    const auto after = std::ranges::find_if(_points, [&](glm::vec2 point) { return point.x > seconds; });
    if (after == _points.begin()) return after->y;
    const glm::vec2 before = *(after - 1);
    if (after == _points.end()) return before.y;
    return std::lerp(before.y, after->y, (seconds - before.x) / (after->x - before.x));
}

Filter::Filter(Pass pass, Contour cutoff, float resonance)
    : _pass(pass), _cutoff(std::move(cutoff)), _resonance(resonance) {}

Filter::Filter(const Recipe& recipe)
    : Filter(recipe["pass"].Choice<Pass>({{"low", Pass::Low}, {"high", Pass::High}, {"band", Pass::Band}}),
             Contour(recipe["hz"]), recipe.Float("q", 0.7f)) {
    if (_resonance <= 0) recipe["q"].Fail("expected a number above 0");
}

// The trapezoidal state-variable form, which stays stable however fast the cut-off moves.
Signal Filter::Applied(const Signal& input, size_t period) const {
    constexpr size_t SamplesPerStep = 16;
    const float damping = 1.0f / _resonance;
    float tuning = 0.0f;
    float bandState = 0.0f;
    float lowState = 0.0f;
    Signal output(input.size());
    for (size_t i = 0; i < input.size(); ++i) {
        if (i % SamplesPerStep == 0) {
            // The tangent is costly, so it is renewed once in 16 samples. The upper clamp, 19845
            // Hz, keeps it clear of its pole at half the sample rate.
            const float hz = std::clamp(_cutoff.At(SecondsAt(i % period)), 10.0f, 0.45f * SampleRate);
            tuning = std::tan(std::numbers::pi_v<float> * hz / SampleRate);
        }
        const float band = (bandState + tuning * (input[i] - lowState)) / (1.0f + tuning * (tuning + damping));
        const float low = lowState + tuning * band;
        bandState = 2.0f * band - bandState;
        lowState = 2.0f * low - lowState;
        // Input splits into low, damped band and high, so the high pass is what remains after
        // taking off the other two.
        output[i] = _pass == Pass::Low ? low : _pass == Pass::Band ? damping * band : input[i] - damping * band - low;
    }
    return output;
}

}  // namespace bake::sound
