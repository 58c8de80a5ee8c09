#pragma once

#include "bake/frame/Recipe.h"

#include <vector>

namespace bake::sound {

constexpr int SampleRate = 44100;

/// One channel, nominally between -1 and 1.
using Signal = std::vector<float>;

size_t SamplesIn(float seconds);

inline float SecondsAt(size_t sample) {
    return static_cast<float>(sample) / SampleRate;
}

/// A value over time: a number, or `[seconds, value]` points joined by straight lines.
class Contour {
public:
    explicit Contour(float constant) : _points{{0.0f, constant}} {}
    explicit Contour(const Recipe& recipe);

    float At(float seconds) const;

private:
    std::vector<glm::vec2> _points;
};

/// A two-pole filter whose cut-off may sweep.
class Filter {
public:
    enum class Pass { Low, High, Band };

    Filter(Pass pass, Contour cutoff, float resonance);
    /// `{ pass: "low" | "high" | "band", hz: contour, q }`
    explicit Filter(const Recipe& recipe);

    /// The sweep starts over every `period` samples.
    Signal Applied(const Signal& input, size_t period) const;

private:
    Pass _pass;
    Contour _cutoff;
    float _resonance;
};

}  // namespace bake::sound
