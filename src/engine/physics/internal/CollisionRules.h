#pragma once

#include <array>
#include <set>

#include "engine/physics/internal/ColliderProxy.h"

namespace engine {

/// Decides which two things may touch.
class CollisionRules {
public:
    void IgnoreLayers(int layer, int otherLayer, bool ignore);
    void IgnorePair(const Collider& collider, const Collider& other, bool ignore);

    bool LayersCollide(int layer, int otherLayer) const { return !(_ignoredLayers.at(layer) >> otherLayer & 1); }
    bool MayTouch(const btCollisionObject& object, const btCollisionObject& other) const;

private:
    bool IsIgnored(const btCollisionObject& object, const btCollisionObject& other) const;

    std::array<uint32_t, 32> _ignoredLayers{};
    /// The instance ids of two colliders, the lower first.
    std::set<std::pair<int, int>> _ignoredPairs;
};

}  // namespace engine
