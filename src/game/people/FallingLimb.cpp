#include "game/people/FallingLimb.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(Person::FallingLimb);

namespace Person {

void FallingLimb::Reflect(engine::Type<FallingLimb>&) {}

void FallingLimb::LetThrough(engine::Ref<engine::Collider> thing) {
    const auto capsule = GetComponent<engine::CapsuleCollider>();
    if (!capsule || !thing->WorldShape().GetBounds().Intersects(capsule->WorldShape().GetBounds())) return;
    engine::Physics::IgnoreCollision(*capsule, *thing);
    _lettingThrough.push_back(std::move(thing));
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
