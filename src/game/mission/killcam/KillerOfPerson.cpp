/*
 * Lets a scripted event kill a person through the reflected method. The reaction is that of a body
 * hit at the centre of the body collider, with the direction running from this object to the
 * target.
 */
#include "game/mission/killcam/KillerOfPerson.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/people/Person.h"

REGISTER_TYPE(KillerOfPerson);

void KillerOfPerson::Reflect(engine::Type<KillerOfPerson>& type) {
    type.Method("KillTarget", &KillerOfPerson::KillTarget);
}

void KillerOfPerson::KillTarget(engine::Ref<engine::SceneObject> target) {
    const engine::Ref<Person::Person> person = target->GetComponent<Person::Person>();
    // Checked before the kill, so a wrong target changes nothing.
    if (!person) throw std::invalid_argument(target->Path() + " is not a person");
    person->Kill();
    const engine::Collider& body = *person->BodyHitCollider();
    person->DoFeedBack(body.GetBounds().center, target->Position() - Object().Position(), &body.Object(),
                       KillType::Body);
}
