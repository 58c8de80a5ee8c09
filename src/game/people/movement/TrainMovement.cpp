/*
 * Drives several bodies along one shared list of spline points, with a separate progress index for
 * each body. Rewind sizes and zeroes those indices and has to run before the physics steps that
 * advance the bodies. In each running step Advance works out a target per body and Pull moves the
 * body there. The lead body visits the waypoints and ends the run for the whole train.
 */
#include "game/people/movement/TrainMovement.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(Person::TrainMovement);

namespace Person {

void TrainMovement::Reflect(engine::Type<TrainMovement>& type) {
    type.Base<CurveMovement>().Field("_bodiesToMove", &TrainMovement::_bodiesToMove);
    type.Field("_collisionAction", &TrainMovement::_collisionAction);
}

engine::Vector3 TrainMovement::StartingPoint() const {
    return _bodiesToMove.empty() ? engine::Vector3() : _bodiesToMove.front()->Object().Position();
}

void TrainMovement::OnEnable() {
    for (const auto& body : _bodiesToMove) {
        for (const auto& other : _bodiesToMove) {
            // The bodies of one train must not push each other apart, so collisions are ignored
            // between them, though not for a body with itself.
            if (body == other) continue;
            engine::Physics::IgnoreCollision(*body->GetComponent<engine::Collider>(),
                                             *other->GetComponent<engine::Collider>());
        }
    }
}

engine::Vector3 TrainMovement::Rewind() {
    _currentPoints.assign(_bodiesToMove.size(), 0);
    return StartingPoint();
}

void TrainMovement::ReleaseBodies() {
    for (const auto& body : _bodiesToMove) body->SetKinematic(false);
}

void TrainMovement::OnPhysicsStep() {
    if (!IsSteering()) return;
    for (size_t car = 0; car < _bodiesToMove.size(); ++car) {
        engine::RigidBody& body = *_bodiesToMove[car];
        const engine::Vector3 target = _running ? Advance(car) : engine::Vector3();
        // Advance may halt the train, so _running is read again here. From the halt on, the lead
        // and the bodies after it are pulled to where they already are, not to the target just
        // computed.
        Pull(body, _running ? target : body.Object().Position());
    }
}

engine::Vector3 TrainMovement::Advance(size_t car) {
    engine::SceneObject& object = _bodiesToMove[car]->Object();
    int& point = _currentPoints.at(car);
    const engine::Vector3 velocity = VelocityTowards(point, object.Position());
    const engine::Vector3 target = object.Position() + velocity * engine::Time::PhysicsDelta();
    // This is the velocity turned a quarter about the vertical: moving along (1, 0, 0) gives a
    // facing of (0, 0, 1), which leaves the right-hand axis pointing ahead.
    TurnTowards(object, {-velocity.z, 0, velocity.x}, _rotationSpeed);

    const bool leads = car == 0;
    if (leads) {
        VisitWaypoints(target);
    } else {
        HoldIfAtWaitingPoint(target);
    }
    // A trailing car that gets to the last point stays on it.
    const bool hasFurtherPoint = point + 1 < std::ssize(_splinePoints);
    // The lead may step past the last point, because the halt that follows ends the calls that
    // would read it. A trailing index must stay in range, since at() throws beyond the end.
    if (IsNear(_splinePoints.at(point), target) && (leads || hasFurtherPoint)) {
        ++point;
        if (!hasFurtherPoint) Halt();
    }
    return target;
}

void TrainMovement::Halt() {
    _onEndPath.PerformAction(&Object());
    _running = false;
    for (const auto& body : _bodiesToMove) body->SetVelocity({});
}

void TrainMovement::OnCollisionHappened() {
    // Without an action the bodies keep their velocity and stay awake.
    if (_collisionAction.IsEmpty()) return;
    _collisionAction.PerformAction(&Object());
    for (const auto& body : _bodiesToMove) {
        body->SetVelocity({});
        body->Sleep();
    }
}

}  // namespace Person
