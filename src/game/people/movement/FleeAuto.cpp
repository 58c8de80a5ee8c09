/*
 * Chooses a first runaway point and lets PathRunner find the way there. Each time a route ends,
 * OnPathEnded takes the next link of the chain, or the previous one if reversed, and an empty link
 * finishes the run.
 */
#include "game/people/movement/FleeAuto.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/people/Person.h"

REGISTER_TYPE(Person::FleeAuto);

namespace Person {

void FleeAuto::Reflect(engine::Type<FleeAuto>& type) {
    type.Base<PathRunner>().Field("_OnEscaped", &FleeAuto::_onEscaped).Field("_reversePath", &FleeAuto::_reversePath);
    type.Field("_deactivateOnEscaped", &FleeAuto::_deactivateOnEscaped)
        .Field("_destroyOnEscaped", &FleeAuto::_destroyOnEscaped);
    type.Field("_fixedRunawayPoint", &FleeAuto::_fixedRunawayPoint).Method("Stop", &FleeAuto::Stop);
}

void FleeAuto::Stop() {
    Body().SetVelocity({});
}

void FleeAuto::StartRunning() {
    // The mover's own switch only: PathRunner's would start the run again.
    Movement::Enable();  // NOLINT(bugprone-parent-virtual-call)
    if (GetComponent<Person>()) {
        RaiseRunningCaution();
        SetAnimatorBool("LookAround", false);
        ShoutUnlessTarget();
    }
    const auto distanceToCircle = [this](const RunawayPoint& point) {
        // Measured to the circle's edge, and negative inside it: a point 10 away with radius 8
        // scores 2 and beats one 6 away with radius 1, which scores 5.
        return point.DistanceTo(Object()) - point.Radius();
    };
    _currentRunawayPoint = _fixedRunawayPoint
                               ? _fixedRunawayPoint
                               : GroundPoint::Best(LevelController::Instance()->RunawayPoints(), distanceToCircle);
    // With no point to run to, RunTo is not called and the runner stays where it is.
    if (_currentRunawayPoint) RunTo(_currentRunawayPoint->RandomPositionInside());
}

void FleeAuto::OnPathEnded() {
    _currentRunawayPoint = _reversePath ? _currentRunawayPoint->Previous() : _currentRunawayPoint->Next();
    if (_currentRunawayPoint) return RunTo(_currentRunawayPoint->RandomPositionInside());
    Finish(_onEscaped, _deactivateOnEscaped, _destroyOnEscaped);
}

}  // namespace Person
