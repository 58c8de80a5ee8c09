#pragma once

#include <string_view>

/// The engine's three graphics levels, from 0 (lowest) to 2.
namespace engine::QualitySettings {

inline constexpr int LevelCount = 3;

struct Level {
    std::string_view name;
    /// Used on a hardware GPU only.
    int samplesPerPixel;
    int sunShadowSize;
    /// Multiplies the size on screen by which a mesh's level of detail is chosen.
    float detailBias;
};

int GetLevel();
/// Clamped to the levels there are.
void SetLevel(int level);
const Level& Current();

}  // namespace engine::QualitySettings
