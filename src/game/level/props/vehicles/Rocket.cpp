/*
 * Pushes a rocket's body forward on each physics step and counts the time it has flown. It ends
 * either in OnTriggerEnter, with an explosion and its sound, or silently once its time is up.
 */
#include "game/level/props/vehicles/Rocket.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(Rocket);

void Rocket::Reflect(engine::Type<Rocket>& type) {
    type.Field("_explostion", &Rocket::_explostion).Field("_explosionSound", &Rocket::_explosionSound);
    type.Field("_acceleration", &Rocket::_acceleration)
        .Field("_maxSpeed", &Rocket::_maxSpeed)
        .Field("_lifetime", &Rocket::_lifetime);
    type.Method("OnTriggerEnter", &Rocket::OnTriggerEnter);
}

void Rocket::OnPhysicsStep() {
    engine::RigidBody& body = *GetComponent<engine::RigidBody>();
    // The limit only withholds the push and never brakes, so the last push may carry the speed a
    // little past it.
    if (engine::Length(body.Velocity()) < _maxSpeed) body.AddRelativeForce(engine::Forward * _acceleration);
    _lifeSpent += engine::Time::PhysicsDelta();
    if (_lifeSpent > _lifetime) engine::Destroy(&Object());
}

void Rocket::OnTriggerEnter(engine::Ref<engine::Collider>) {
    // Several colliders can enter before the object is gone; only the first sets off the
    // explosion.
    if (std::exchange(_exploded, true)) return;
    // The position is still read below, which relies on Destroy not taking effect at once.
    engine::Destroy(&Object());
    engine::Instantiate(_explostion, Object().Position(), {});
    engine::AudioSource::PlayAtPoint(_explosionSound.Clip(), Object().Position(), _explosionSound.Volume());
}
