#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;

/// Where a ray enters a collider.
struct RayHit {
    /// The object of the collider's rigid body, or its own where it has none.
    SceneObject& Object() const { return collider->BodyObject(); }

    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Questions to the scene's colliders as they stand at this moment, and the rules of what collides with what.
/// Rays find triggers too, and miss a collider that they start in.
namespace Physics {

inline constexpr Vector3 Gravity{0, -9.81f, 0};
/// For volumes that only a ray asking for this layer should find.
inline constexpr int IgnoreRaysLayer = 2;
inline constexpr LayerMask DefaultRayLayers = ~(LayerMask{1} << IgnoreRaysLayer);

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Infinity, LayerMask layers = DefaultRayLayers);
/// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, LayerMask layers = DefaultRayLayers);
std::optional<RayHit> Linecast(Vector3 from, Vector3 to, LayerMask layers = DefaultRayLayers);

/// A rigid body counts as being on the layer of its first solid collider.
void IgnoreLayerCollision(int layer, int otherLayer, bool ignore = true);
/// Holds for all the solid colliders of the two colliders' rigid bodies.
void IgnoreCollision(const Collider& collider, const Collider& other, bool ignore = true);

}  // namespace Physics
}  // namespace engine
