/*
 * Keeps colliders' bounds in a Bullet tree and hands those that a ray meets to a callback. Place
 * and Remove maintain the leaf that a proxy remembers; Search first rebalances the tree if enough
 * leaves were added, then walks it. Candidates come in no order of distance, and only their bounds
 * have been tested.
 */
#include "engine/physics/internal/ColliderTree.h"

#include "engine/physics/internal/BulletMath.h"

namespace engine {
namespace {

constexpr float LongestRay = 1e5f;
/// Adding one by one makes a lopsided tree, so it is rebuilt after a scene's worth.
constexpr int AdditionsWorthBalancing = 64;
constexpr int BottomUpLeaves = 4;

struct LeafVisitor : btDbvt::ICollide {
    explicit LeafVisitor(const std::function<void(const ColliderProxy&)>& call) : visit(call) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<const ColliderProxy*>(leaf->data)); }

    const std::function<void(const ColliderProxy&)>& visit;
};

}  // namespace

void ColliderTree::Place(ColliderProxy& collider) {
    const Bounds bounds = collider.shape.GetBounds();
    btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(bounds.Min()), ToBullet(bounds.Max()));
    if (collider.leaf) {
        // Changes nothing while the new bounds fit within the leaf's grown ones; otherwise Bullet
        // adds the slack itself, which insert below does not.
        _tree.update(collider.leaf, volume, _slack);
        return;
    }
    volume.Expand({_slack, _slack, _slack});
    collider.tree = &_tree;
    collider.leaf = _tree.insert(volume, &collider);
    ++_addedSinceBalancing;
}

void ColliderTree::Remove(ColliderProxy& collider) {
    // With the leaf cleared, a second removal does nothing and Place inserts the collider anew.
    if (collider.leaf) collider.tree->remove(std::exchange(collider.leaf, nullptr));
}

void ColliderTree::Search(const Ray& ray, float maxDistance, const std::function<void(const ColliderProxy&)>& visit) {
    if (_addedSinceBalancing >= AdditionsWorthBalancing) {
        _addedSinceBalancing = 0;
        // The leaves themselves survive the rebuild, so the pointers in the proxies stay valid.
        _tree.optimizeTopDown(BottomUpLeaves);
    }
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        // Avoids dividing by zero along an axis that the ray does not move on; -0.5 gives -2 and
        // sign 1.
        inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    const float length = std::min(maxDistance, LongestRay);
    const btVector3 noThickness(0, 0, 0);
    LeafVisitor visitor(visit);
    // The callback must not search this tree again, as both walks would use the same _stack.
    _tree.rayTestInternal(_tree.m_root, ToBullet(ray.origin), ToBullet(ray.PointAt(length)), inverse, signs, length,
                          noThickness, noThickness, _stack, visitor);
}

}  // namespace engine
