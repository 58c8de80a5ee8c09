/*
 * Turns waypoints into a list of spline points and keeps the speed at which a subclass travels
 * them. Enable builds the curve when needed and starts the steering; the subclass then moves its
 * leader in each physics step and passes the position to VisitWaypoints. That call sets
 * _currentSpeed, which VelocityTowards uses afterwards, so arrivals and waits act on the motion
 * only through this one field.
 */
#include "game/people/movement/CurveMovement.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/people/movement/SplineUtils.h"

namespace Person {
namespace {

/// A point is reached when it is less than this many seconds away at the set speed.
constexpr float ArrivalSeconds = 0.1f;
// Takes the place of whatever wait was authored on the last waypoint when the path is played once.
constexpr float WaitAtEndOfSinglePlay = 10;
constexpr float PullGain = 100;

}  // namespace

void CurveMovement::Waypoint::Reflect(engine::Type<Waypoint>& type) {
    type.Field("Point", &Waypoint::Point).Field("SpeedMultiplier", &Waypoint::SpeedMultiplier);
    type.Field("WaitTime", &Waypoint::WaitTime).Field("_OnArrive", &Waypoint::_onArrive);
}

void CurveMovement::Reflect(engine::Type<CurveMovement>& type) {
    using Self = CurveMovement;
    type.Base<Movement>().Field("_moveSpeed", &Self::_moveSpeed).Field("_effectRange", &Self::_effectRange);
    type.Field("_acceleration", &Self::_acceleration);
    type.Field("_rotationSpeed", &Self::_rotationSpeed).Field("_playMode", &Self::_playMode);
    type.Field("_precalculatePath", &Self::_precalculatePath).Field("_uniformPath", &Self::_uniformPath);
    type.Field("_waypoints", &Self::_waypoints).Field("_onEndPath", &Self::_onEndPath);
    type.Method("SetSpeed", &Self::SetSpeed).Method("ClearGeneratePath", &Self::ClearGeneratePath);
}

void CurveMovement::OnFirstFrame() {
    if (_precalculatePath && !_generated) GeneratePath();
}

// Rewind comes first because its answer is the first control point. The spacing of the points
// follows the speed at this moment, so a later SetSpeed does not change it until the curve is
// built again.
void CurveMovement::GeneratePath() {
    _generated = true;
    const engine::Vector3 start = Rewind();
    if (_waypoints.empty()) return;
    _waypoints.front().Point = start;
    std::vector<engine::Vector3> controlPoints;
    controlPoints.reserve(_waypoints.size());
    for (const Waypoint& waypoint : _waypoints) controlPoints.push_back(waypoint.Point);
    _splinePoints =
        SplineUtils::GenerateSplinePoints(controlPoints, SplineUtils::StepForSpeed(_moveSpeed), _uniformPath);
    _currentSpeed = _moveSpeed;
    if (_playMode == PlayMode::Once) _waypoints.back().WaitTime = WaitAtEndOfSinglePlay;
}

// A precalculated curve is resumed at its lead point when enabled again; without precalculation
// each call builds a new one from where the movement now starts.
void CurveMovement::Enable() {
    // Something that has just been spawned or shown can be started ahead of its first frame.
    if (!_precalculatePath || !_generated) GeneratePath();
    // With 10 points a lead of 9 or more is refused. The signed size matters for an empty curve: 0
    // >= -1 refuses it too, where an unsigned size would wrap round.
    if (LeadPoint() >= std::ssize(_splinePoints) - 1) return;
    Movement::Enable();
    ReleaseBodies();
    _steering = _running = true;
}

void CurveMovement::Disable() {
    _steering = _running = false;
}

bool CurveMovement::IsNear(engine::Vector3 point, engine::Vector3 other) const {
    // At speed 2 this means closer than 0.2. At speed 0 nothing is near, as a distance is never
    // below 0.
    return engine::Distance(point, other) < _moveSpeed * ArrivalSeconds;
}

engine::Vector3 CurveMovement::VelocityTowards(int point, engine::Vector3 from) const {
    return engine::Normalized(_splinePoints.at(point) - from) * _currentSpeed;
}

void CurveMovement::VisitWaypoints(engine::Vector3 leader) {
    for (size_t waypoint = 0; waypoint < _waypoints.size(); ++waypoint) {
        // The leader stays near a waypoint for several steps; comparing with the last one reached
        // keeps its action from running again in each of them.
        if (IsNear(_waypoints[waypoint].Point, leader) && _effectWaypoint != waypoint) Arrive(waypoint);
    }
    if (_waitingPoint) {
        HoldIfAtWaitingPoint(leader);
        _secondsWaited += engine::Time::PhysicsDelta();
        if (_secondsWaited > _waypoints.at(*_waitingPoint).WaitTime) _waitingPoint.reset();
    }
    // A wait that ends in this step lets the waypoint's speed apply in the same step.
    if (!_waitingPoint && _effectWaypoint) {
        _currentSpeed = _waypoints.at(*_effectWaypoint).SpeedMultiplier * _moveSpeed;
    }
}

void CurveMovement::Arrive(size_t waypoint) {
    // Only the latest arrival decides the speed, but a wait under way is not replaced by a later
    // waypoint's.
    _effectWaypoint = waypoint;
    if (_waypoints[waypoint].WaitTime > 0 && !_waitingPoint) {
        _waitingPoint = waypoint;
        _secondsWaited = 0;
    }
    _waypoints[waypoint]._onArrive.PerformAction(&Object());
}

void CurveMovement::HoldIfAtWaitingPoint(engine::Vector3 position) {
    if (_waitingPoint && IsNear(_waypoints.at(*_waitingPoint).Point, position)) _currentSpeed = 0;
}

void CurveMovement::Pull(engine::RigidBody& body, engine::Vector3 target) const {
    // In a step of 0.02 s, a body 1 behind with acceleration 2 gets 1 * 2 * 0.02 * 100 = 4. The
    // vertical speed is kept, so falling is left to physics.
    const engine::Vector3 pull =
        (target - body.Object().Position()) * _acceleration * engine::Time::PhysicsDelta() * PullGain;
    body.SetVelocity({pull.x, body.Velocity().y, pull.z});
}

}  // namespace Person
