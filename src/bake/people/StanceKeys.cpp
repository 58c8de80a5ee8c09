/*
 * Turns sparse recipe keys into complete stances, each flattened to a row of numbers with its own
 * time, and blends between neighbouring rows along cubic Hermite curves. The constructor fills
 * times and rows in step; `At` picks a segment and asks `Slope` for the tangents at its ends.
 */
#include "bake/people/StanceKeys.h"

#include <algorithm>

#include <glm/gtx/spline.hpp>

namespace bake {

namespace {

std::vector<float> ValuesOf(Stance stance) {
    std::vector<float> values;
    for (const float* number : stance.Numbers()) values.push_back(*number);
    return values;
}

}  // namespace

StanceKeys::StanceKeys(const Stance& start, const std::vector<Recipe>& keys, float seconds, bool loops)
    : _times{0.0f}, _stances{ValuesOf(start)} {
    Stance stance = start;
    for (const Recipe& key : keys) {
        const float time = key.Float("time");
        // The start stance already holds time 0, so a key at 0 or at a repeated time fails. This
        // keeps spans above zero for the divisions in `At` and `Slope`.
        if (time <= _times.back() || time > seconds) key["time"].Fail("keys must follow each other within the clip");
        stance.Change(key);
        _times.push_back(time);
        _stances.push_back(ValuesOf(stance));
    }
    if (_times.back() < seconds) {
        _times.push_back(seconds);
        _stances.push_back(loops ? _stances.front() : _stances.back());
    }
}

Stance StanceKeys::At(float time) const {
    // Only the inner times are searched, so `next` stays a valid segment end: with times 0, 1 and
    // 2, asking for 2 gives index 2, not 3.
    const size_t next = std::upper_bound(_times.begin() + 1, _times.end() - 1, time) - _times.begin();
    const size_t key = next - 1;
    const float span = _times[next] - _times[key];
    Stance stance;
    const std::vector<float*> numbers = stance.Numbers();
    // Slopes are per second, but the curve's parameter runs from 0 to 1 over the segment, hence
    // the factor `span`.
    for (size_t i = 0; i < numbers.size(); ++i) {
        *numbers[i] =
            glm::hermite(glm::vec1(_stances[key][i]), glm::vec1(Slope(key, i) * span), glm::vec1(_stances[next][i]),
                         glm::vec1(Slope(next, i) * span), (time - _times[key]) / span)
                .x;
    }
    return stance;
}

float StanceKeys::Slope(size_t key, size_t number) const {
    if (key == 0 || key + 1 == _times.size()) return 0.0f;
    const float before = (_stances[key][number] - _stances[key - 1][number]) / (_times[key] - _times[key - 1]);
    const float after = (_stances[key + 1][number] - _stances[key][number]) / (_times[key + 1] - _times[key]);
    // The harmonic mean stays near the gentler side: slopes 1 and 3 give 1.5. Where the direction
    // reverses or one side is flat, the curve levels out.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

}  // namespace bake
