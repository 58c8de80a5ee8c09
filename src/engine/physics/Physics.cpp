/*
 * Passes ray queries and collision rules on to the physics system. CastRay reports hits through a
 * callback, and the functions here do not count on their order: Raycast keeps the nearest and
 * RaycastAll sorts what it gathered.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/internal/PhysicsSystem.h"

namespace engine::Physics {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    SystemOf<PhysicsSystem>().CastRay(ray, maxDistance, layers, [&](const RayHit& hit) {
        // Of two hits at the same distance, the one reported first stays.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    SystemOf<PhysicsSystem>().CastRay(ray, maxDistance, layers, [&](const RayHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Linecast(Vector3 from, Vector3 to, LayerMask layers) {
    // The distance limit ends the ray at the second point, so colliders beyond it are not found.
    return Raycast(Ray(from, to - from), Distance(from, to), layers);
}

void IgnoreLayerCollision(int layer, int otherLayer, bool ignore) {
    SystemOf<PhysicsSystem>().Rules().IgnoreLayers(layer, otherLayer, ignore);
}

void IgnoreCollision(const Collider& collider, const Collider& other, bool ignore) {
    SystemOf<PhysicsSystem>().Rules().IgnorePair(collider, other, ignore);
}

}  // namespace engine::Physics
