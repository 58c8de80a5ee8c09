/*
 * Walks from waypoint to waypoint along navigation routes, with optional pauses. Enable picks a
 * waypoint and either starts a pause or looks for a route. From then on OnPhysicsStep drives
 * everything: it finds a route when one is due, follows its corners and blends the velocity. The
 * last corner leads to Arrive, which goes on to a neighbour at once or through the Pause routine.
 * HeadForNeighbour merely raises _recalculatePath, and the next step that is free to do so finds
 * the route.
 */
#include "game/people/movement/WanderWaypoint.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/people/MissionDice.h"

REGISTER_TYPE(Person::WanderWaypoint);

namespace Person {

void WanderWaypoint::Reflect(engine::Type<WanderWaypoint>& type) {
    using Self = WanderWaypoint;
    type.Base<Walker>().Field("_walkSpeed", &Self::_walkSpeed).Field("_walkAcceleration", &Self::_walkAcceleration);
    type.Field("_startWaiting", &Self::_startWaiting).Field("_waitChance", &Self::_waitChance);
    type.Field("_waitInterval", &Self::_waitInterval).Field("_maxWaypointDistance", &Self::_maxWaypointDistance);
    type.Field("_lockedSpeedThreshold", &Self::_lockedSpeedThreshold)
        .Field("_recalculateTime", &Self::_recalculateTime);
    type.Field("_waypointsInViewOnly", &Self::_waypointsInViewOnly);
}

void WanderWaypoint::Enable() {
    if (_running) return;
    Movement::Enable();
    _pause.Stop();
    _currentWaypoint = GroundPoint::Best(LevelController::Instance()->LinkedWaypoints(),
                                         [this](const LinkedWaypoint& point) { return point.DistanceTo(Object()); });
    // With no waypoint near enough, _running stays false and the physics step does nothing.
    if (!_currentWaypoint || _currentWaypoint->DistanceTo(Object()) > _maxWaypointDistance) return;

    _stuckSeconds = 0;
    DrawWalkSpeed();
    // With _startWaiting set, the right-hand side is not evaluated and no number is drawn, so the
    // flag also shifts the draws that follow.
    if (_startWaiting || MissionDice::Range(0.0f, 1.0f) <= _waitChance) {
        _pause = StartRoutine(Pause());
        return;
    }
    // The start leaves the destination unrecorded, so the first physics step looks again, toward a fresh spot on the
    // same waypoint's circle.
    SearchRoute();
    _running = _route.HasCorner();
}

void WanderWaypoint::Disable() {
    Walker::Disable();
    _pause.Stop();
}

void WanderWaypoint::DrawWalkSpeed() {
    _currentWalkSpeed = MissionDice::Range(_walkSpeed.Min, _walkSpeed.Max);
}

engine::Routine WanderWaypoint::Pause() {
    _route.Clear();
    _targetVelocity = {};
    AWAIT(engine::Seconds(MissionDice::Range(_waitInterval.Min, _waitInterval.Max)));
    // A pause begun in Enable finds _running false, so it has to be set here for the walk to
    // start.
    _running = true;
    HeadForNeighbour();
}

void WanderWaypoint::HeadForNeighbour() {
    if (_currentWaypoint)
        _currentWaypoint = _waypointsInViewOnly ? _currentWaypoint->NextInView() : _currentWaypoint->Next();
    _recalculatePath = true;
}

// The caller must have checked _currentWaypoint. The position recorded is that of the waypoint
// itself, not of the random spot walked to, so that OnPhysicsStep can tell when the waypoint has
// moved.
void WanderWaypoint::FindRoute() {
    _recalculatePath = false;
    _stuckSeconds = 0;
    _destination = _currentWaypoint->Object().Position();
    SearchRoute();
}

void WanderWaypoint::SearchRoute() {
    // Find keeps the old corners when it fails. Clearing first makes a failed search leave an
    // empty route, which OnPhysicsStep counts as being stuck and searches again after
    // _recalculateTime.
    _route.Clear();
    _route.Find(Object().Position(), _currentWaypoint->RandomPosition());
}

void WanderWaypoint::OnPhysicsStep() {
    // Stands before the _running check because a pause begun in Enable still has to brake while
    // _running is false.
    if (_pause.IsRunning()) Brake(_walkAcceleration);
    if (!_running) return;
    if (_currentWaypoint && _pause.IsDone() &&
        (_recalculatePath || _stuckSeconds >= _recalculateTime ||
         _currentWaypoint->Object().Position() != _destination)) {
        FindRoute();
    }
    if (_route.HasCorner()) {
        FollowRoute();
    } else {
        _targetVelocity = {};
        _stuckSeconds += engine::Time::PhysicsDelta();
    }
    BlendVelocity(_targetVelocity, _walkAcceleration);
    FaceMotion(_rotationSpeed);
}

void WanderWaypoint::FollowRoute() {
    _targetVelocity = WantedVelocity(_route.Corner(), _currentWalkSpeed);
    // Walking at 1.5 with a threshold of 0.5, a speed below 0.75 counts as stuck. The seconds add
    // up over separate slow spells until the next route is looked for. During a damage reaction
    // the wanted speed is 0, nothing is below it, and no time is added.
    if (engine::Length(Body().Velocity()) < _lockedSpeedThreshold * engine::Length(_targetVelocity)) {
        _stuckSeconds += engine::Time::PhysicsDelta();
    }
    if (HasReached(_route.Corner()) && _route.PassCorner()) Arrive();
}

void WanderWaypoint::Arrive() {
    // The order of draws is whether to pause, then the speed, then the length of the pause inside
    // Pause. Swapping them would change what a given seed produces.
    const bool pauses = MissionDice::Range(0.0f, 1.0f) <= _waitChance;
    DrawWalkSpeed();
    if (pauses) {
        _pause = StartRoutine(Pause());
    } else {
        HeadForNeighbour();
    }
}

}  // namespace Person
