/*
 * Builds the Bullet shape for a collider, and finds the collider behind a Bullet object, whether
 * it stands alone or is one part of a body.
 */
#include "engine/physics/internal/ColliderProxy.h"

#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/SolidGround.h"
#include "engine/physics/internal/TriangleSet.h"

namespace engine {

ColliderProxy::ColliderProxy(Collider& owner) : collider(owner) {}
ColliderProxy::~ColliderProxy() = default;

std::unique_ptr<btCollisionShape> ColliderProxy::MakeBulletShape(bool forMovingBody) const {
    constexpr float Thinnest = 0.005f;
    const Vector3 size = glm::max(shape.size, Thinnest);
    switch (shape.form) {
        case Shape::Form::Box: return std::make_unique<btBoxShape>(ToBullet(size));
        case Shape::Form::Sphere: return std::make_unique<btSphereShape>(size.x);
        // Bullet's height excludes the caps: a radius of 0.3 and a size.y of 0.5 give a straight
        // part of 1, and 1.6 overall.
        case Shape::Form::Capsule: return std::make_unique<btCapsuleShape>(size.x, 2 * size.y);
        default:
            return forMovingBody ? shape.triangles->MakeHull(shape.size) : shape.triangles->MakeExactShape(shape.size);
    }
}

const ColliderProxy* ColliderOf(const btCollisionObject& object, int part) {
    // The user pointer is untyped: a rigid body must hold its BodyProxy there, and anything else
    // its ColliderProxy.
    if (!btRigidBody::upcast(&object)) return static_cast<const ColliderProxy*>(object.getUserPointer());
    return static_cast<const BodyProxy*>(object.getUserPointer())->PartAt(part);
}

}  // namespace engine
