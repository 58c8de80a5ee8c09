#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Two solid colliders that touch, as one of them sees it.
struct Contact {
    /// The object of the other collider's rigid body, or its own where it has none.
    SceneObject& OtherObject() const { return other->BodyObject(); }

    Ref<Collider> other;
    Vector3 point;
    /// Points away from the other collider.
    Vector3 normal;
};

/// A component that implements this hears, after each physics step and even while it is disabled, what touches the
/// colliders on its object or those of the rigid body on its object. One side of a touch always has a rigid body.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void OnContactBegin(const Contact&) {}
    /// In every step of a contact, the first included.
    virtual void OnContactStay(const Contact&) {}

    /// Either collider may be the trigger.
    virtual void OnTriggerEnter([[maybe_unused]] Ref<Collider> other) {}
    /// In every step of an overlap, the first included.
    virtual void OnTriggerStay([[maybe_unused]] Ref<Collider> other) {}
    /// Also when the other collider is switched off or destroyed; `other` is empty in the second case.
    virtual void OnTriggerExit([[maybe_unused]] Ref<Collider> other) {}
};

}  // namespace engine
