#pragma once

#include <vector>

/// Draws that repeat for a generated mission's seed, and come from the engine in any other mission.
namespace MissionDice {

/// Excludes `max`.
int Range(int min, int max);
float Range(float min, float max);

/// An empty list gives an empty value, and takes no draw.
template <class T>
T Pick(const std::vector<T>& choices) {
    return choices.empty() ? T() : choices.at(Range(0, static_cast<int>(choices.size())));
}

}  // namespace MissionDice
