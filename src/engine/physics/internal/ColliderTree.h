#pragma once

#include "engine/physics/internal/ColliderProxy.h"

namespace engine {

/// Finds the colliders whose bounds a ray passes through.
class ColliderTree {
public:
    /// Bounds are grown by `slack`, so that a collider can move that far without the tree changing.
    explicit ColliderTree(float slack) : _slack(slack) {}

    /// Adds the collider, or follows it to where its shape is now.
    void Place(ColliderProxy& collider);
    static void Remove(ColliderProxy& collider);
    void Search(const Ray& ray, float maxDistance, const std::function<void(const ColliderProxy&)>& visit);

private:
    btDbvt _tree;
    btAlignedObjectArray<const btDbvtNode*> _stack;
    float _slack;
    int _addedSinceBalancing = 0;
};

}  // namespace engine
