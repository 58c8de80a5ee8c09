/*
 * Moves a car along a sampled curve by writing its position and rotation. Enabling it samples the
 * curve and snaps the car to the nearest sample. Each frame then moves _targetPosition towards the
 * current sample, copies it to the object and lets CheckEnding choose the next sample. While
 * splinePoints is empty, the frame update does nothing.
 */
#include "game/level/movers/traffic/NPCarFollowPath.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/level/movers/traffic/CarModel.h"
#include "game/level/props/vehicles/Vehicle.h"
#include "game/people/movement/SplineUtils.h"

REGISTER_TYPE(NPCarFollowPath);

void NPCarFollowPath::Reflect(engine::Type<NPCarFollowPath>& type) {
    using Self = NPCarFollowPath;
    type.Field("points", &Self::points).Field("_moveSpeed", &Self::_moveSpeed).Field("_models", &Self::_models);
    type.Field("_running", &Self::_running).Field("_rotationSpeed", &Self::_rotationSpeed);
    type.Field("_acceleration", &Self::_acceleration).Field("_playMode", &Self::_playMode);
    type.Field("_forward", &Self::_forward).Field("IsGizmos", &Self::IsGizmos);
}

std::vector<engine::Vector3> NPCarFollowPath::CalPath() {
    std::vector<engine::Vector3> positions;
    positions.reserve(points.size());
    for (const auto& point : points) positions.push_back(point->Position());
    // The sample step comes from _moveSpeed, so a changed speed alters the spacing only when the
    // path is sampled again.
    splinePoints = SplineUtils::GenerateSplinePoints(positions, SplineUtils::StepForSpeed(_moveSpeed), false);
    return positions;
}

void NPCarFollowPath::SavePath(const std::vector<engine::Vector3>& positions) {
    // The shorter list sets the count: extra positions are ignored, and waypoints without one stay
    // put.
    for (size_t i = 0; i < std::min(points.size(), positions.size()); ++i) points[i]->SetPosition(positions[i]);
}

void NPCarFollowPath::GeneratePath() {
    CalPath();
    // Fewer than two waypoints give no curve, and the car stays where it is.
    if (splinePoints.empty()) return;
    _currentSpeed = _moveSpeed;
    _currentPoint = _startPoint = FindNearestPoint();
    // Later steps build on _targetPosition and not on the object, so both must start on the same
    // sample.
    Object().SetPosition(_startPosition = _targetPosition = splinePoints[_currentPoint]);
    _lookDirection = Object().Forward();
}

int NPCarFollowPath::FindNearestPoint() const {
    const auto distance = [this](engine::Vector3 point) { return engine::Distance(point, Object().Position()); };
    // An empty curve would also give 0, which is no valid index then, so GeneratePath tests for
    // that first.
    return static_cast<int>(std::ranges::min_element(splinePoints, {}, distance) - splinePoints.begin());
}

void NPCarFollowPath::OnFirstFrame() {
    _modelInstance = SpawnCarModel(Object(), _models, {});
    if (const auto car = _modelInstance ? _modelInstance->GetComponent<Car>() : nullptr) car->Forward();
}

void NPCarFollowPath::OnFrame() {
    if (splinePoints.empty() || !_running) return;
    const engine::Vector3 velocity =
        engine::Normalized(splinePoints.at(_currentPoint) - _targetPosition) * _currentSpeed;
    _targetPosition += velocity * engine::Time::PhysicsDelta();
    // Without a level part in the velocity the old direction stays, since a zero vector gives
    // nothing to look along. Flattening keeps slopes from pitching the car.
    if (engine::Flattened(velocity) != engine::Vector3(0)) _lookDirection = engine::Flattened(velocity);
    Object().SetRotation(engine::Lerp(Object().Rotation(), engine::LookRotation(_lookDirection),
                                      _rotationSpeed * engine::Time::Delta()));
    Object().SetPosition(_targetPosition);
    CheckEnding();
}

void NPCarFollowPath::CheckEnding() {
    constexpr float ArrivalSeconds = 0.1f;
    // At a speed of 5, a sample counts as reached from less than 0.5 away.
    if (engine::Distance(splinePoints.at(_currentPoint), _targetPosition) >= _moveSpeed * ArrivalSeconds) return;
    _currentPoint += _forward ? 1 : -1;
    if (_currentPoint >= 0 && _currentPoint < std::ssize(splinePoints)) return;
    if (_playMode == PlayMode::Loop) {
        _currentPoint = 0;
        // _targetPosition jumps together with the object; otherwise the next frame would put the
        // car back at the end.
        return Object().SetPosition(_targetPosition = splinePoints.front());
    }
    // _currentPoint is out of range now, and clearing this flag keeps OnFrame from indexing with
    // it.
    _running = false;
    if (const auto body = GetComponent<engine::RigidBody>()) body->SetVelocity({});
}
