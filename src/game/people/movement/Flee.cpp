/*
 * Drives a straight run from one runaway point to the next by setting the body's velocity. Enable
 * goes through the base's optional wait to StartRunning, while StartFlee begins at once; both end
 * in HeadForNearestPoint, which sets the point and the spot that OnPhysicsStep then steers for.
 * When the chain has no next point, the body is stopped and the escape action runs.
 */
#include "game/people/movement/Flee.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/people/Person.h"
#include "game/people/PersonTarget.h"
#include "game/people/movement/RunawayPoint.h"

REGISTER_TYPE(Person::Flee);

namespace Person {

void Flee::Reflect(engine::Type<Flee>& type) {
    type.Base<Runner>().Field("_runSpeed", &Flee::_runSpeed).Field("_OnEscaped", &Flee::_onEscaped);
    type.Method("StartFlee", &Flee::StartFlee)
        .Method("DisableFlee", &Flee::DisableFlee)
        .Method("SetSpeed", &Flee::SetSpeed);
}

void Flee::Enable() {
    if (!_disabled && !_running) StartSoon();
}

void Flee::StartRunning() {
    Movement::Enable();
    if (const auto target = GetComponent<PersonTarget>()) target->StartFlee();
    if (!GetOnFeet()) return;
    for (const char* pose : {"IdleLoop", "Talk", "Listen", "Call", "Briefcase"}) SetAnimatorBool(pose, false);
    if (HeadForNearestPoint()) ShoutUnlessTarget();
}

void Flee::StartFlee() {
    Movement::Enable();
    if (GetOnFeet()) HeadForNearestPoint();
}

// An object without a Person may always run. A person who is not alive is refused before the body
// is made non-kinematic and the animator is touched.
bool Flee::GetOnFeet() {
    if (const auto person = GetComponent<Person>()) {
        if (person->CurrentHealth() < 0) return false;
        person->ResetIdleTriggers();
        if (!person->IsAlive()) return false;
        Body().SetKinematic(false);
    }
    SetAnimatorBool("LookAround", false);
    if (const auto animator = Object().GetComponentInChildren<engine::Animator>()) animator->Play("Normal");
    return true;
}

bool Flee::HeadForNearestPoint() {
    HeadFor(GroundPoint::Best(LevelController::Instance()->RunawayPoints(),
                              [this](const RunawayPoint& point) { return point.DistanceTo(Object()); }));
    if (_current) _running = true;
    return _current;
}

// The spot is drawn once per point, so the runner keeps one aim until it arrives.
void Flee::HeadFor(RunawayPoint* point) {
    _current = point;
    if (point) _targetPosition = point->RandomPosition();
}

void Flee::OnPhysicsStep() {
    if (!_running) return;
    if (_current) {
        BlendVelocity(WantedVelocity(_targetPosition, _runSpeed), _runAcceleration);
        if (HasReached(_targetPosition)) HeadFor(_current->Next());
        // Arriving at the last point empties _current within this step, so the action runs once:
        // later steps skip the whole block. _running stays true, which keeps Enable from starting
        // the run again.
        if (!_current) {
            Body().SetVelocity({});
            _onEscaped.PerformAction(&Object());
        }
    }
    FaceMotion(_rotationSpeed);
}

}  // namespace Person
