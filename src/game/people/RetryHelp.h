#pragma once

#include <optional>

namespace engine {
class SceneObject;
}

/// Eases a mission for a player who keeps failing it although the weapon is good enough.
namespace RetryHelp {

bool IsWeaponAdequate();
/// With an adequate weapon, and dynamic difficulty on.
bool IsOffered();
/// The recent fails that count, up to the limit; nothing in a mission that is never slowed down.
std::optional<int> CountedFails(int maxRetries);
/// Scales the speed of the object's path, and stretches the times of its scripted shots to match.
void SlowDown(const engine::SceneObject& object, float factor);

}  // namespace RetryHelp
