/*
 * Moves a carrot along the spline points and pulls the body after it in each physics step. The
 * waypoints are judged by the carrot's position, not the body's, so a body that lags behind does
 * not delay them.
 */
#include "game/people/movement/FollowPath.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(Person::FollowPath);

namespace Person {

void FollowPath::Disable() {
    CurveMovement::Disable();
    Body().SetVelocity({});
}

engine::Vector3 FollowPath::Rewind() {
    _currentPoint = 0;
    _lookDirection = Object().Forward();
    return _startPosition = _carrot = Object().Position();
}

void FollowPath::ReleaseBodies() {
    Body().SetKinematic(false);
}

void FollowPath::OnPhysicsStep() {
    if (!IsSteering()) return;
    if (_running) MoveCarrot();
    // The pull goes on after a path played once has ended, so the body still closes its gap to the
    // resting carrot.
    Pull(Body(), _carrot);
}

void FollowPath::MoveCarrot() {
    const engine::Vector3 velocity = IsReactingToDamage() ? engine::Vector3() : VelocityTowards(_currentPoint, _carrot);
    _carrot += velocity * engine::Time::PhysicsDelta();
    if (engine::Flattened(velocity) != engine::Vector3(0)) _lookDirection = velocity;
    TurnTowards(Object(), _lookDirection, _rotationSpeed);
    VisitWaypoints(_carrot);

    if (!IsNear(_splinePoints.at(_currentPoint), _carrot)) return;
    _currentPoint += _forward ? 1 : -1;
    if (_currentPoint < 0 || _currentPoint >= std::ssize(_splinePoints)) PassEnd();
}

void FollowPath::PassEnd() {
    _onEndPath.PerformAction(&Object());
    switch (_playMode) {
        case PlayMode::PingPong:
            _forward = !_forward;
            // Going forward over 10 points the index has reached 10; turning round brings it back
            // to 9.
            _currentPoint += _forward ? 1 : -1;
            break;
        case PlayMode::Loop:
            Object().SetPosition(_carrot = _startPosition);
            _currentPoint = 0;
            break;
        // The index stays past the last point, and that makes a later Enable refuse to start.
        default: _running = false; Body().SetVelocity({});
    }
}

}  // namespace Person
