/*
 * Ties colliders to the physics system and works out their shapes in world space. An enabled
 * collider holds a proxy there; setters store the new value and then mark that proxy as changed,
 * while a new pose only marks it as moved. The subclasses differ in WorldShape, which computes the
 * shape afresh from the object's current pose and scale.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/PhysicsSystem.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(engine::BoxCollider);
REGISTER_TYPE(engine::SphereCollider);
REGISTER_TYPE(engine::CapsuleCollider);

namespace engine {

void Collider::Reflect(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::_isTrigger).Field("friction", &Collider::_friction);
    type.Field("bounciness", &Collider::_bounciness).Field("touches", &Collider::_touches);
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    MarkChanged();
}

void Collider::SetFriction(float friction) {
    _friction = friction;
    MarkChanged();
}

Ref<RigidBody> Collider::Body() const {
    // Inactive bodies count too, so switching a body off does not hand its colliders to another
    // one further up.
    return Object().GetComponentInParent<RigidBody>(Inactive::Include);
}

SceneObject& Collider::BodyObject() const {
    const Ref<RigidBody> body = Body();
    return body ? body->Object() : Object();
}

void Collider::MarkChanged() {
    // There is a proxy only while the collider is enabled. Before that, a setter just stores its
    // value.
    if (_proxy) SystemOf<PhysicsSystem>().MarkChanged(*_proxy);
}

void Collider::OnEnable() {
    Object().WatchPose();
    _proxy = &SystemOf<PhysicsSystem>().Add(*this);
}

void Collider::OnDisable() {
    // The pointer is cleared before Remove runs, so a change reported from then on finds no proxy
    // to mark.
    if (_proxy) SystemOf<PhysicsSystem>().Remove(*std::exchange(_proxy, nullptr));
}

void Collider::OnPoseChanged() {
    if (_proxy) SystemOf<PhysicsSystem>().MarkMoved(*_proxy);
}

void PrimitiveCollider::Reflect(Type<PrimitiveCollider>& type) {
    type.Base<Collider>().Field("center", &PrimitiveCollider::_center);
}

void PrimitiveCollider::SetCenter(Vector3 center) {
    _center = center;
    MarkChanged();
}

// Only the centre goes through the object's full transform. The size must already be scaled by the
// caller.
Shape PrimitiveCollider::Place(Shape::Form form, Vector3 size) const {
    return {form, Object().ToWorldPoint(_center), Object().Rotation(), size};
}

void BoxCollider::Reflect(Type<BoxCollider>& type) {
    type.Base<PrimitiveCollider>().Field("size", &BoxCollider::_size);
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    MarkChanged();
}

Shape BoxCollider::WorldShape() const {
    // Shapes hold half sizes: a size of 2 under a scale of 3 gives 3. Negative sizes count as
    // positive.
    return Place(Shape::Form::Box, glm::abs(_size) * Scale() * 0.5f);
}

void SphereCollider::Reflect(Type<SphereCollider>& type) {
    type.Base<PrimitiveCollider>().Field("radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}

Shape SphereCollider::WorldShape() const {
    const Vector3 scale = Scale();
    return Place(Shape::Form::Sphere, {_radius * std::max({scale.x, scale.y, scale.z}), 0, 0});
}

void CapsuleCollider::Reflect(Type<CapsuleCollider>& type) {
    type.Base<PrimitiveCollider>().Field("radius", &CapsuleCollider::_radius);
    type.Field("height", &CapsuleCollider::_height).Field("axis", &CapsuleCollider::_axis);
}

Shape CapsuleCollider::WorldShape() const {
    const Vector3 scale = Scale();
    // The axis is used as an index into the scale, so a value outside the enum must not get
    // through.
    const int along = Clamp(static_cast<int>(_axis), 0, 2);
    // The remainders pick the two axes across the capsule: for Y, which is 1, they are 2 and 0.
    const float radius = _radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // Half the height less one cap leaves the half length between the cap centres: height 2 and
    // radius 0.5 give 0.5. A capsule shorter than its own width becomes a sphere.
    Shape shape = Place(Shape::Form::Capsule, {radius, std::max(_height * scale[along] / 2 - radius, 0.0f), 0});
    // A capsule shape lies along its own Y, so it is turned about Z to reach X, or about X to
    // reach Z.
    if (_axis != Axis::Y) shape.rotation *= AngleAxis(90, _axis == Axis::X ? Forward : Right);
    return shape;
}

}  // namespace engine
