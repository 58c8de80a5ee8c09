/*
 * Holds what game code asks of a body until the next physics step. Setters and forces change only
 * the fields here and wake the body; BodyProxy takes up the velocities and pushes before a step
 * and writes the resulting motion back after it. Kinematic bodies turn velocities and forces away
 * at the door.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/internal/PhysicsSystem.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(engine::RigidBody);

namespace engine {

void RigidBody::Reflect(Type<RigidBody>& type) {
    type.Field("mass", &RigidBody::_mass)
        .Field("drag", &RigidBody::_drag)
        .Field("angularDrag", &RigidBody::_angularDrag);
    type.Field("useGravity", &RigidBody::_useGravity).Field("isKinematic", &RigidBody::_isKinematic);
    type.Field("freezePosition", &RigidBody::_freezePosition).Field("freezeRotation", &RigidBody::_freezeRotation);
    type.Field("stepHeight", &RigidBody::_stepHeight);
}

void RigidBody::OnRead() {
    // Impulses are later divided by the mass.
    if (_mass <= 0) throw ContentError("the mass must be above zero");
}

void RigidBody::SetVelocity(Vector3 velocity) {
    // The square is infinite or not a number when any component is, and also when a huge one
    // overflows, so one test rejects them all.
    if (_isKinematic || !std::isfinite(SquaredLength(velocity))) return;
    _velocity = velocity;
    // Spares a walker on the ground its braking in the next step. Setting a velocity of zero
    // counts as steering too.
    _steered = true;
    if (velocity != Vector3(0)) WakeUp();
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
    if (_isKinematic || !std::isfinite(SquaredLength(velocity))) return;
    _angularVelocity = velocity;
    if (velocity != Vector3(0)) WakeUp();
}

// Lasting modes are multiplied by the step's length: a force of 10 over a step of 0.02 seconds
// adds an impulse of 0.2. The mass is left out here and applied when the step uses the push.
void RigidBody::Push::Add(Vector3 amount, ForceMode mode) {
    const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool byMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    (byMass ? impulse : velocityChange) += lasts ? amount * Time::PhysicsDelta() : amount;
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    if (_isKinematic || force == Vector3(0)) return;
    _push.Add(force, mode);
    _steered = true;
    WakeUp();
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    if (_isKinematic || torque == Vector3(0)) return;
    _twist.Add(torque, mode);
    WakeUp();
}

void RigidBody::AddRelativeForce(Vector3 force, ForceMode mode) {
    // The direction is turned into world space now, so turning the object before the step does not
    // change it.
    AddForce(Object().ToWorldDirection(force), mode);
}

void RigidBody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(Object().ToWorldDirection(torque), mode);
}

void RigidBody::SetKinematic(bool isKinematic) {
    // Setting the mode it already has must not stop the body.
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
    // Sleep is called for its clearing: velocity and gathered pushes must not carry over into the
    // other mode. WakeUp then takes back only the resting flag.
    Sleep();
    WakeUp();
}

void RigidBody::SetUseGravity(bool useGravity) {
    if (std::exchange(_useGravity, useGravity) != useGravity) WakeUp();
}

void RigidBody::SetConstraints(Axes freezePosition, Axes freezeRotation) {
    _freezePosition = freezePosition;
    _freezeRotation = freezeRotation;
    WakeUp();
}

void RigidBody::Sleep() {
    _velocity = _angularVelocity = Vector3(0);
    // Pushes still waiting are dropped, or they would move the body when it next wakes.
    _push = _twist = {};
    _sleeping = true;
}

void RigidBody::OnEnable() {
    _proxy = &SystemOf<PhysicsSystem>().Add(*this);
    // Colliders below may have been enabled earlier, when this body was not yet in the physics
    // system.
    MarkCollidersChanged();
}

void RigidBody::OnDisable() {
    if (_proxy) SystemOf<PhysicsSystem>().Remove(*std::exchange(_proxy, nullptr));
}

void RigidBody::MarkCollidersChanged() {
    for (Collider* collider : Object().GetComponentsInChildren<Collider>()) collider->MarkChanged();
}

}  // namespace engine
