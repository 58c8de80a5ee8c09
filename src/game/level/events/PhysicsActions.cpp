/*
 * Exposes physics switches by name, so that a CallMethod step can reach them with or without a
 * parameter.
 */
#include "game/level/events/PhysicsActions.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(PhysicsActions);

void PhysicsActions::Reflect(engine::Type<PhysicsActions>& type) {
    type.Method("SetKinematic", &PhysicsActions::SetKinematic)
        .Method("SetColliderState", &PhysicsActions::SetColliderState);
    type.Method("SetFleeingRigidBody", &PhysicsActions::SetFleeingRigidBody);
}

void PhysicsActions::SetKinematic(bool active) {
    engine::RigidBody& body = *GetComponent<engine::RigidBody>();
    body.SetKinematic(active);
    // Making the body kinematic leaves gravity and constraints alone; releasing it resets both.
    if (active) return;
    body.SetUseGravity(true);
    body.SetConstraints({}, {});
}

void PhysicsActions::SetColliderState(bool state) {
    GetComponent<engine::Collider>()->SetEnabled(state);
}

void PhysicsActions::SetFleeingRigidBody() {
    // Must come first, since it clears all constraints. Rotation about x and z is then frozen,
    // leaving y free.
    SetKinematic(false);
    GetComponent<engine::RigidBody>()->SetConstraints({}, {true, false, true});
}
