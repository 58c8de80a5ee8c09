/*
 * Keeps a fixed table of levels and the index of the one in use, at first the highest. The setter
 * clamps (7 becomes 2), so the table is read unchecked.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <array>

namespace engine::QualitySettings {
namespace {

constexpr std::array<Level, LevelCount> Levels{
    {{"Low", 0, 2048, 0.6f}, {"Medium", 2, 4096, 0.8f}, {"High", 4, 4096, 1}}};

int currentLevel = LevelCount - 1;

}  // namespace

int GetLevel() {
    return currentLevel;
}

void SetLevel(int level) {
    currentLevel = std::clamp(level, 0, LevelCount - 1);
}

const Level& Current() {
    return Levels[currentLevel];
}

}  // namespace engine::QualitySettings
