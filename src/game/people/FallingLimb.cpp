/*
 * Keeps a dead limb's capsule from colliding with chosen things until they have parted.
 * `LetThrough` switches a pair's collision off and remembers the thing; `OnPhysicsStep` switches
 * it on again once their bounds no longer meet. Contacts gathered by `OnContactStay` supply
 * `LetThroughWhatItTouches`.
 */
#include "game/people/FallingLimb.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"

REGISTER_TYPE(Person::FallingLimb);

namespace Person {

void FallingLimb::Reflect(engine::Type<FallingLimb>&) {}

void FallingLimb::LetThrough(engine::Ref<engine::Collider> thing) {
    const auto capsule = GetComponent<engine::CapsuleCollider>();
    // A thing already apart is left solid. `thing` must not be null here.
    if (!capsule || !thing->WorldShape().GetBounds().Intersects(capsule->WorldShape().GetBounds())) return;
    engine::Physics::IgnoreCollision(*capsule, *thing);
    _lettingThrough.push_back(std::move(thing));
}

void FallingLimb::OnContactStay(const engine::Contact& contact) {
    // The first contact of a new frame drops those of the earlier one.
    if (_touchingStep != engine::Time::FrameCount()) _touching.clear();
    _touchingStep = engine::Time::FrameCount();
    _touching.push_back(contact.other);
}

void FallingLimb::LetThroughWhatItTouches() {
    // Contacts older than the previous frame are stale: at frame 100, a stamp of 99 still counts
    // and 98 does not.
    if (_touchingStep < engine::Time::FrameCount() - 1) return;
    for (const auto& thing : _touching)
        if (thing) LetThrough(thing);
    _touching.clear();
}

void FallingLimb::OnPhysicsStep() {
    const auto capsule = GetComponent<engine::CapsuleCollider>();
    if (!capsule) return;
    const engine::Bounds bone = capsule->WorldShape().GetBounds();
    std::erase_if(_lettingThrough, [&](const engine::Ref<engine::Collider>& thing) {
        if (!thing) return true;
        if (thing->WorldShape().GetBounds().Intersects(bone)) return false;
        engine::Physics::IgnoreCollision(*capsule, *thing, false);
        return true;
    });
}

}  // namespace Person
