#pragma once

/// The layers that the mission's code relies on; assets/lib/layers.libsonnet has them all.
namespace Layers {

inline constexpr int Walkers = 8;
inline constexpr int Weapon = 9;
inline constexpr int Target = 10;
inline constexpr int Limbs = 12;
inline constexpr int People = 15;
inline constexpr int Props = 23;

}  // namespace Layers
