/*
 * Brings whatever dynamic body touches the trigger to rest and makes it kinematic, so a later
 * contact finds nothing to do.
 */
#include "game/level/props/DeepWater.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(DeepWater);

void DeepWater::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    const engine::Ref<engine::RigidBody> body = other->Body();
    if (!body || body->IsKinematic()) return;
    body->SetVelocity({});
    body->SetAngularVelocity({});
    body->SetKinematic(true);
}
