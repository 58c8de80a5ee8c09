/*
 * Reacts when this object's collider hits something tagged "Person": the train is told first, then
 * the victim's animation and body are dealt with. Contacts with anything else are ignored.
 */
#include "game/level/props/vehicles/TrainCollisionHandler.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/people/movement/TrainMovement.h"

REGISTER_TYPE(TrainCollisionHandler);

void TrainCollisionHandler::Reflect(engine::Type<TrainCollisionHandler>& type) {
    type.Field("_train", &TrainCollisionHandler::_train);
}

void TrainCollisionHandler::OnContactBegin(const engine::Contact& contact) {
    const engine::SceneObject& victim = contact.OtherObject();
    if (victim.Tag() != "Person") return;
    _train->OnCollisionHappened();
    // The animator is looked for among the children too, and a victim without one is still stopped
    // below.
    if (const auto animator = victim.GetComponentInChildren<engine::Animator>()) animator->SetTrigger("KillBody");
    if (const auto body = contact.other->Body()) {
        // Drops the speed gained from the impact, so that the body is not flung away from the
        // animation.
        body->SetVelocity({});
        body->Sleep();
    }
}
