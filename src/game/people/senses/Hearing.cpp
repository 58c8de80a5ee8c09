/*
 * Passes the landing points of the player's missed shots on to the target component of the same
 * object. The handler is added to the player's ShotMiss on the first frame and removed on
 * disabling.
 */
#include "game/people/senses/Hearing.h"

#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"
#include "game/people/PersonTarget.h"

REGISTER_TYPE(Person::Hearing);

namespace Person {

void Hearing::Reflect(engine::Type<Hearing>& type) {
    type.Field("_soundRadius", &Hearing::_soundRadius);
}

void Hearing::OnFirstFrame() {
    LevelController::Instance()->GetPlayer()->ShotMiss.Add(this, &Hearing::HandleShotHit);
}

void Hearing::OnDisable() {
    const auto level = LevelController::Instance();
    // The level or its player may already be gone when this is disabled, and then there is nothing
    // to unsubscribe from.
    if (level && level->GetPlayer()) level->GetPlayer()->ShotMiss.Remove(this, &Hearing::HandleShotHit);
}

void Hearing::HandleShotHit(engine::Vector3 hitPoint) {
    const auto target = GetComponent<PersonTarget>();
    if (!target || !Object().IsActiveInHierarchy()) return;
    const engine::Vector3 head = GetComponent<Person>()->HeadHitCollider()->Object().Position();
    // The distance counts from the head collider, not from the object's own position, and a point
    // exactly at the radius is still heard.
    if (engine::Distance(head, hitPoint) <= _soundRadius) target->HearSound();
}

}  // namespace Person
