/*
 * Answers whether two simulated objects may touch, from their layers, the colliders' own settings
 * and the ignored pairs. IgnoreLayers and IgnorePair fill the tables that MayTouch reads. Both
 * tables are symmetric, so the order of the two sides does not matter.
 */
#include "engine/physics/internal/CollisionRules.h"

#include "engine/physics/internal/BodyProxy.h"

namespace engine {
namespace {

std::pair<int, int> PairKey(const Collider& collider, const Collider& other) {
    return {std::min(collider.InstanceId(), other.InstanceId()), std::max(collider.InstanceId(), other.InstanceId())};
}

int PartCount(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    return shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getNumChildShapes() : 1;
}

}  // namespace

void CollisionRules::IgnoreLayers(int layer, int otherLayer, bool ignore) {
    // Both lookups throw for a layer outside 0 to 31 before either mask is changed. Ignoring 3
    // with 5 sets bit 5 in mask 3 and bit 3 in mask 5.
    uint32_t& first = _ignoredLayers.at(layer);
    uint32_t& second = _ignoredLayers.at(otherLayer);
    first = ignore ? first | 1u << otherLayer : first & ~(1u << otherLayer);
    second = ignore ? second | 1u << layer : second & ~(1u << layer);
}

void CollisionRules::IgnorePair(const Collider& collider, const Collider& other, bool ignore) {
    if (ignore) {
        _ignoredPairs.insert(PairKey(collider, other));
    } else {
        _ignoredPairs.erase(PairKey(collider, other));
    }
}

bool CollisionRules::MayTouch(const btCollisionObject& object, const btCollisionObject& other) const {
    const ColliderProxy* a = ColliderOf(object);
    const ColliderProxy* b = ColliderOf(other);
    // Two objects without a body have equal null bodies, so this also keeps scenery from meeting
    // scenery.
    if (!a || !b || a->body == b->body) return false;
    const int layer = a->collider.Object().Layer(), otherLayer = b->collider.Object().Layer();
    if (!a->collider.TouchesLayer(otherLayer) || !b->collider.TouchesLayer(layer)) return false;
    // A kinematic body does not react, so it is refused against scenery or another kinematic body
    // unless a trigger is involved.
    const auto reacts = [](const ColliderProxy& side) {
        return side.role == ColliderProxy::Role::Trigger || (side.body && side.body->IsDynamic());
    };
    return (reacts(*a) || reacts(*b)) && LayersCollide(layer, otherLayer) && !IsIgnored(object, other);
}

bool CollisionRules::IsIgnored(const btCollisionObject& object, const btCollisionObject& other) const {
    if (_ignoredPairs.empty()) return false;
    // One ignored pair among the parts keeps the two whole objects apart.
    for (int i = 0; i < PartCount(object); ++i) {
        for (int j = 0; j < PartCount(other); ++j) {
            if (_ignoredPairs.contains(PairKey(ColliderOf(object, i)->collider, ColliderOf(other, j)->collider)))
                return true;
        }
    }
    return false;
}

}  // namespace engine
