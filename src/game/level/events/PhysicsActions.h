#pragma once

#include "engine/scene/Component.h"

/// Switches of the rigid body and collider on its object, for action steps.
class PhysicsActions : public engine::Component {
public:
    static void Reflect(engine::Type<PhysicsActions>& type);

    /// A body that stops being kinematic falls freely.
    void SetKinematic(bool active);
    void SetColliderState(bool state);
    /// Lets the body fall, and turn only about the vertical.
    void SetFleeingRigidBody();
};
