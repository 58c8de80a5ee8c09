/*
 * Switches an object between its movements and gives derived ones their physics helpers. A trigger
 * event leads to Enable, whose base version disables the object's other movements, so an override
 * must call it. A hit freezes the body by making it kinematic.
 */
#include "game/level/movers/Movement.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(Person::Movement);

namespace Person {

void Movement::Reflect(engine::Type<Movement>& type) {
    type.Field("_triggerEvents", &Movement::_triggerEvents);
    type.Method("Enable", &Movement::Enable).Method("Disable", &Movement::Disable);
    type.Method("DamageHit", &Movement::DamageHit).Method("DamageHitEnded", &Movement::DamageHitEnded);
    type.Method("ResumeIsKinematic", &Movement::ResumeIsKinematic);
}

void Movement::OnWake() {
    // The list includes this movement itself, which is why Enable skips it.
    _movements = Object().GetComponents<Movement>();
    EventManager::Subscribe({this, &Movement::HandleNotifEvent});
}

void Movement::HandleNotifEvent(const EventManager::Event& event) {
    if (EventManager::IsListening(*this) && event.MatchesAny(_triggerEvents)) Enable();
}

void Movement::Enable() {
    for (Movement* other : _movements) {
        if (other && other != this) other->Disable();
    }
}

void Movement::DamageHit() {
    // An object without a rigid body still gets the reaction flag.
    if (const auto body = GetComponent<engine::RigidBody>()) {
        _wasKinematic = body->IsKinematic();
        body->SetKinematic(true);
    }
    _onDamageReaction = true;
}

void Movement::DamageHitEnded() {
    _onDamageReaction = false;
    ResumeIsKinematic();
}

void Movement::ResumeIsKinematic() {
    if (const auto body = GetComponent<engine::RigidBody>()) body->SetKinematic(_wasKinematic);
}

engine::RigidBody& Movement::Body() const {
    // Found at first use and kept; the object must have a rigid body by then.
    if (!_body) _body = GetComponent<engine::RigidBody>();
    return *_body;
}

void Movement::BlendVelocity(engine::Vector3 wanted, float acceleration) {
    // An acceleration of 5 with a physics step of 0.02 seconds covers a tenth of the difference.
    Body().SetVelocity(engine::Lerp(Body().Velocity(), wanted, acceleration * engine::Time::PhysicsDelta()));
}

void Movement::Brake(float acceleration) {
    // The wanted vertical speed is the present one, so braking does not slow a fall.
    BlendVelocity({0, Body().Velocity().y, 0}, acceleration);
}

void Movement::FaceMotion(float rotationSpeed) {
    TurnTowards(Object(), Body().Velocity(), rotationSpeed);
}

void Movement::TurnTowards(engine::SceneObject& object, engine::Vector3 direction, float rotationSpeed) {
    const engine::Vector3 heading = engine::Normalized(engine::Flattened(direction));
    // A zero heading would give LookRotation nothing to face.
    if (heading == engine::Vector3(0)) return;
    object.SetRotation(
        engine::Lerp(object.Rotation(), engine::LookRotation(heading), rotationSpeed * engine::Time::Delta()));
}

}  // namespace Person
