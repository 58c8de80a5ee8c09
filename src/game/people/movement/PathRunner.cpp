/*
 * Runs a body along a route of corners towards a spot. RunTo sets the spot and starts the Search
 * routine, which retries until a route is found; meanwhile OnPhysicsStep brakes, and afterwards it
 * follows the corners. Too much slow time starts a new search, and passing the last corner calls
 * OnPathEnded, where a subclass either calls RunTo again or finishes.
 */
#include "game/people/movement/PathRunner.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/people/PersonTarget.h"
#include "game/people/movement/GroundPoint.h"

namespace Person {

void PathRunner::Reflect(engine::Type<PathRunner>& type) {
    type.Base<Runner>()
        .Field("_runSpeed", &PathRunner::_runSpeed)
        .Field("_recalculateTime", &PathRunner::_recalculateTime);
    type.Field("_lockedSpeedThreshold", &PathRunner::_lockedSpeedThreshold);
    type.Field("_cautionSpeedThreshold", &PathRunner::_cautionSpeedThreshold).Method("SetSpeed", &PathRunner::SetSpeed);
}

void PathRunner::Enable() {
    // Drawn before StartSoon, since with no wait the run begins inside that call and already needs
    // the speed.
    _currentRunSpeed = _runSpeed.RandomValue();
    if (!_running) StartSoon();
}

void PathRunner::Disable() {
    Runner::Disable();
    _search.Stop();
}

void PathRunner::SetSpeed(float speed) {
    _currentRunSpeed = speed;
    RaiseRunningCaution();
}

void PathRunner::RaiseRunningCaution() {
    const auto target = GetComponent<PersonTarget>();
    // The flag is exchanged last, so a call that fails the speed test does not use up the single
    // warning.
    if (!target || _currentRunSpeed < _cautionSpeedThreshold || std::exchange(_cautionThrowed, true)) return;
    target->StartFlee();
}

void PathRunner::RunTo(engine::Vector3 spot) {
    _running = true;
    _target = spot;
    _route.Clear();
    // An older search still waiting would share _target and _route with the new one.
    _search.Stop();
    _search = StartRoutine(Search());
}

engine::Routine PathRunner::Search() {
    constexpr float ShiftPerTry = 0.3f;
    for (float tries = 0; !_route.Find(Object().Position(), _target); ++tries) {
        // The shifts add up. The first retry keeps the spot, the second moves it by up to 0.3 and
        // the third by up to 0.6 more.
        _target += RandomGroundOffset() * tries * ShiftPerTry;
        AWAIT(engine::Seconds(_recalculateTime));
    }
    _stuckSeconds = 0;
}

void PathRunner::OnPhysicsStep() {
    if (_delaying) Brake(_runAcceleration);
    if (!_running) return;
    // Waiting for IsDone keeps a search that is between tries from being started anew in each
    // step.
    if (_search.IsDone() && (_stuckSeconds >= _recalculateTime || !_route.HasCorner()))
        _search = StartRoutine(Search());
    if (_route.HasCorner()) {
        FollowRoute();
    } else {
        Brake(_runAcceleration);
    }
    FaceMotion(_rotationSpeed);
}

void PathRunner::FollowRoute() {
    const engine::Vector3 wanted = WantedVelocity(_route.Corner(), _currentRunSpeed);
    BlendVelocity(wanted, _runAcceleration);
    // With a threshold of 0.5 and a wanted speed of 4, time spent below 2 counts as stuck. It adds
    // up over separate slow spells, and only a successful search clears it.
    if (engine::Length(Body().Velocity()) < _lockedSpeedThreshold * engine::Length(wanted)) {
        _stuckSeconds += engine::Time::PhysicsDelta();
    }
    if (HasReached(_route.Corner()) && _route.PassCorner()) OnPathEnded();
}

void PathRunner::Finish(const Mission::Action& action, bool deactivate, bool destroy) {
    Body().SetVelocity({});
    // The action runs while the object is still active and not yet destroyed.
    action.PerformAction(&Object());
    if (deactivate) Object().SetActive(false);
    if (destroy) engine::Destroy(&Object());
    Disable();
}

}  // namespace Person
