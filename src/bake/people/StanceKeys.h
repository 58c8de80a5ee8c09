#pragma once

#include <vector>

#include "bake/people/Stance.h"

namespace bake {

/// Stances at points in time, joined by curves that never overshoot, so that what two keys hold still stays still.
class StanceKeys {
public:
    /// Each key changes the one before it, and the first changes `start`. A loop returns to its first key at `seconds`.
    StanceKeys(const Stance& start, const std::vector<Recipe>& keys, float seconds, bool loops);

    Stance At(float time) const;

private:
    float Slope(size_t key, size_t number) const;

    std::vector<float> _times;
    std::vector<std::vector<float>> _stances;
};

}  // namespace bake
