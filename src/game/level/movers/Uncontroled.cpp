/*
 * Drives a body by timed forces from Enable until Disable clears the running flag. Each physics
 * step shifts the speed history, applies the forces whose window is open, and then checks whether
 * the body has come to rest. The contact callbacks use the older of the two stored speeds to
 * decide whether a hit counts. One-shot flags keep the stop and collision actions from repeating.
 */
#include "game/level/movers/Uncontroled.h"

#include "engine/scene/Reflect.h"
#include "game/level/props/vehicles/Vehicle.h"
#include "game/mission/LevelController.h"

REGISTER_TYPE(Mission::Uncontroled);

namespace Mission {

void Uncontroled::TimedForce::Reflect(engine::Type<TimedForce>& type) {
    type.Field("Force", &TimedForce::Force)
        .Field("Torque", &TimedForce::Torque)
        .Field("Friction", &TimedForce::Friction);
    type.Field("Global", &TimedForce::Global)
        .Field("StartTime", &TimedForce::StartTime)
        .Field("Duration", &TimedForce::Duration);
    type.Field("ForceMode", &TimedForce::ForceMode).Field("FeedbackFx", &TimedForce::FeedbackFx);
    type.Field("FeedbackShowed", &TimedForce::FeedbackShowed).Field("Timer", &TimedForce::Timer);
}

void Uncontroled::Reflect(engine::Type<Uncontroled>& type) {
    type.Base<Movement>()
        .Field("_forces", &Uncontroled::_forces)
        .Field("_minSpeedToExplode", &Uncontroled::_minSpeedToExplode);
    type.Field("_onCollisionAction", &Uncontroled::_onCollisionAction)
        .Field("onCollisionFx", &Uncontroled::onCollisionFx);
    type.Field("_collisionFxOnce", &Uncontroled::_collisionFxOnce).Field("_onStopAction", &Uncontroled::_onStopAction);
    type.Field("onStopFx", &Uncontroled::onStopFx).Field("_turnColliderOn", &Uncontroled::_turnColliderOn);
    type.Field("_collidersToDisable", &Uncontroled::_collidersToDisable);
}

void Uncontroled::OnWake() {
    Movement::OnWake();
    // Its own come first and again among all below it; they only take a friction.
    colliders = Object().GetComponents<engine::Collider>();
    std::ranges::copy(Object().GetComponentsInChildren<engine::Collider>(), std::back_inserter(colliders));
}

void Uncontroled::Enable() {
    Movement::Enable();
    _running = true;
    if (const auto car = Object().GetComponentInChildren<Car>()) car->Dead();
    if (const auto copter = Object().GetComponentInChildren<helicopter>()) copter->Dead();
    if (_turnColliderOn) StartRoutine(ResetColliders());
}

engine::Routine Uncontroled::ResetColliders() {
    constexpr int StepsToGetClear = 3;
    for (engine::Collider* collider : _collidersToDisable) {
        if (collider) collider->SetEnabled(false);
    }
    // The listed colliders go off at once, but the mover's own turns solid only after three
    // physics steps, so it can first move away from what it overlaps.
    for (int step = 0; step < StepsToGetClear; ++step) AWAIT(engine::NextPhysicsStep());
    if (const auto own = GetComponent<engine::Collider>()) own->SetTrigger(false);
}

void Uncontroled::OnPhysicsStep() {
    constexpr float RestingSpeed = 0.1f;
    const auto mission = LevelController::Instance();
    // The kill camera skips the whole step, so the force timers stand still and go on from the
    // same value afterwards.
    if (!_running || (mission && mission->State() == LevelController::LevelState::KillCam)) return;
    // Speeds of 12 and then 1 leave 12 in _lastSpeed2, so a contact handled after the hit has
    // slowed the body is still judged by the 12.
    _lastSpeed2 = std::exchange(_lastSpeed, engine::Length(Body().Velocity()));
    for (TimedForce& force : _forces) {
        // Both ends of the window count, and the timer advances after the test. With StartTime 0,
        // Duration 0 and a timer at 0, the force therefore acts in exactly one step.
        if (force.Timer >= force.StartTime && force.Timer <= force.StartTime + force.Duration) Apply(force);
        force.Timer += engine::Time::PhysicsDelta();
    }

    // The speed compared here was read before this step's forces were added.
    if (_stopped || !onStopFx || _lastSpeed >= RestingSpeed) return;
    _stopped = true;
    Attach(onStopFx, Object().Rotation());
    _onStopAction.PerformAction(&Object());
}

void Uncontroled::Apply(TimedForce& force) {
    // The identity rotation leaves the vectors in world axes; otherwise they turn with the body.
    const engine::Quaternion axes = force.Global ? engine::Quaternion() : Object().Rotation();
    Body().AddForce(axes * force.Force, force.ForceMode);
    Body().AddTorque(axes * force.Torque, force.ForceMode);
    if (force.Friction >= 0) {
        for (engine::Collider* collider : colliders) {
            if (collider) collider->SetFriction(force.Friction);
        }
        // A friction of 0.4 is written to the colliders once and then becomes -1, so later steps
        // of the same window skip the loop.
        force.Friction = -1;
    }
    if (force.FeedbackFx && !std::exchange(force.FeedbackShowed, true)) Attach(force.FeedbackFx, {});
}

void Uncontroled::Attach(engine::Ref<engine::SceneObject> effect, engine::Quaternion rotation) {
    engine::Instantiate(effect, Object().Position(), rotation)->SetParent(&Object());
}

bool Uncontroled::ContactsCount() const {
    // The threshold is inclusive: at 0, every contact counts while the mover runs.
    return _running && _lastSpeed2 >= _minSpeedToExplode;
}

void Uncontroled::OnContactBegin(const engine::Contact&) {
    if (ContactsCount() && onCollisionFx && !_collisionFxOnce)
        engine::Instantiate(onCollisionFx, Object().Position(), {});
}

void Uncontroled::OnContactStay(const engine::Contact&) {
    if (!ContactsCount()) return;
    // _collided is set only when there is an effect to attach, so the action needs its own flag to
    // run once with or without one.
    if (onCollisionFx && _collisionFxOnce && !std::exchange(_collided, true))
        Attach(onCollisionFx, Object().Rotation());
    if (!std::exchange(_collisionActed, true)) _onCollisionAction.PerformAction(&Object());
}

}  // namespace Mission
