/*
 * Resolves a hit through its collider; without one, the stored point and a null object are
 * returned.
 */
#include "game/mission/weapon/HitInfo.h"

#include "engine/physics/Collider.h"

namespace Player {

engine::Vector3 HitInfo::InstantPoint() const {
    return collider ? collider->Object().ToWorldPoint(localPoint) : point;
}

engine::SceneObject* HitInfo::HitObject() const {
    return collider ? &collider->Object() : nullptr;
}

}  // namespace Player
