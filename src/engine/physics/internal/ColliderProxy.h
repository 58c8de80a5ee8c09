#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"

namespace engine {

struct BodyProxy;
class SolidGround;

/// What the physics system keeps for one enabled collider.
struct ColliderProxy {
    enum class Role {
        /// Not yet looked at.
        Unsorted,
        /// Solid, with no rigid body.
        Scenery,
        /// Solid, as a part of its body's shape.
        Part,
        Trigger,
        HitZone
    };

    explicit ColliderProxy(Collider& owner);
    ~ColliderProxy();

    /// Convex where `forMovingBody` asks for it.
    std::unique_ptr<btCollisionShape> MakeBulletShape(bool forMovingBody) const;

    Collider& collider;
    Role role = Role::Unsorted;
    BodyProxy* body = nullptr;
    Shape shape;

    /// Its place among those that rays search.
    btDbvt* tree = nullptr;
    btDbvtNode* leaf = nullptr;
    /// Scenery and triggers are in the simulation by themselves: a mesh as its ground, the others as one shape.
    std::unique_ptr<btCollisionShape> bulletShape;
    std::unique_ptr<SolidGround> ground;
    std::vector<std::unique_ptr<btCollisionObject>> bulletObjects;

    bool changed = false;
    bool moved = false;
};

/// The collider that a Bullet object stands for, or that part of a body; null for a body without parts.
const ColliderProxy* ColliderOf(const btCollisionObject& object, int part = 0);

}  // namespace engine
