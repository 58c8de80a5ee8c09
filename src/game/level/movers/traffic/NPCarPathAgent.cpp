#include "game/level/movers/traffic/NPCarPathAgent.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/level/movers/traffic/CarModel.h"
#include "game/people/Person.h"

REGISTER_TYPE(NPCarPathAgent);

namespace {

/// Then one pick more is taken untested, and the car removes itself.
constexpr int TestedRepicks = 51;
/// A node counts as passed this many seconds ahead, and at the latest at this distance.
constexpr float NodeLookAhead = 0.5f;
constexpr float FollowingShare = 0.8f;
constexpr float EmergencyBraking = 2;

}  // namespace

void NPCarPathAgent::Reflect(engine::Type<NPCarPathAgent>& type) {
    type.Field("_moveSpeed", &NPCarPathAgent::_moveSpeed).Field("_rotationSpeed", &NPCarPathAgent::_rotationSpeed);
    type.Field("_acceleration", &NPCarPathAgent::_acceleration).Field("_modelOffset", &NPCarPathAgent::_modelOffset);
    type.Field("_models", &NPCarPathAgent::_models).Field("debug", &NPCarPathAgent::debug);
}

void NPCarPathAgent::SetPath(NPCarPath* path) {
    _path = path;
    if (path) Init();
}

void NPCarPathAgent::Init() {
    _selectedSpeed = _targetSpeed = _moveSpeed.RandomValue();
    if (!_models.empty()) {
        _modelInstance = SpawnCarModel(Object(), _models, {0, 0, _modelOffset});
        if (!_modelInstance) return GiveUp();
    }
    _currentNode = PickFreeNode();
    // A network without nodes has nowhere to put a car.
    if (!_currentNode) return GiveUp();
    PlaceAtNode();
}

engine::Ref<NPCarPathNode> NPCarPathAgent::PickFreeNode() {
    engine::Ref<NPCarPathNode> node = _path->RandomNode();
    for (int repicks = 0; node && node->IsOnCoolDown(); ++repicks) {
        node = _path->RandomNode();
        if (repicks == TestedRepicks) {
            // At the end of the frame; the node it was placed at still cools down.
            engine::Destroy(&Object());
            break;
        }
    }
    return node;
}

void NPCarPathAgent::GiveUp() {
    isBreak = true;
    engine::Destroy(&Object());
}

void NPCarPathAgent::PlaceAtNode() {
    Object().SetPosition(_currentNode->Object().Position());
    Object().SetForward(_currentNode->Forward());
    _currentNode->SetCoolDown();
}

void NPCarPathAgent::OnFrame() {
    // The template car has no network until its clones are made from it, and then goes.
    if (isBreak || !_path) return;
    if (!_currentNode) Init();
    if (!_currentNode) return;
    const engine::Vector3 toNode = _currentNode->Object().Position() - Object().Position();
    const float speed = engine::Length(GetComponent<engine::RigidBody>()->Velocity());
    if (engine::Length(toNode) < NodeLookAhead * std::max(speed, 1.0f)) {
        if (_currentNode->IsEndNode()) {
            TryTeleport();
        } else {
            _currentNode = _currentNode->RandomNext();
        }
    }
    Drive(engine::Normalized(toNode));
}

void NPCarPathAgent::Drive(engine::Vector3 direction) {
    engine::RigidBody& body = *GetComponent<engine::RigidBody>();
    const float delta = engine::Time::Delta();
    const engine::Vector3 level = engine::Flattened(
        engine::Lerp(body.Velocity(), direction * _targetSpeed, _acceleration * _accelerationMultiplier * delta));
    body.SetVelocity({level.x, body.Velocity().y, level.z});
    body.SetAngularVelocity({});
    const float turn = _rotationSpeed * engine::Length(body.Velocity()) * delta;
    Object().SetRotation(engine::Lerp(Object().Rotation(), engine::LookRotation(level), turn));
}

void NPCarPathAgent::TryTeleport() {
    _currentNode = _path->RandomEntryNode();
    if (!_currentNode) return GiveUp();
    if (!_currentNode->IsOnCoolDown()) return Teleport();
    // On the path, since the car's own routines end when it is hidden.
    _path->StartRoutine(SpawnWait());
}

void NPCarPathAgent::Teleport() {
    PlaceAtNode();
    GetComponent<engine::RigidBody>()->SetVelocity(_currentNode->Forward());
}

engine::Routine NPCarPathAgent::SpawnWait() {
    Object().SetActive(false);
    while (_currentNode->IsOnCoolDown()) AWAIT(engine::NextFrame());
    Object().SetActive(true);
    Teleport();
}

void NPCarPathAgent::OnForwardTriggerStay(TriggerForward::Toucher other) {
    const auto body = other->Body();
    _targetSpeed = body ? FollowingShare * std::abs(engine::Dot(body->Velocity(), Object().Forward())) : 0;
    const auto parent = other->Object().Parent();
    _accelerationMultiplier = parent && parent->GetComponent<Person::Person>() ? EmergencyBraking : 1;
    if (debug) engine::Log::Info("trigger: {}", other->Object().Name());
}

void NPCarPathAgent::OnForwardTriggerExit(TriggerForward::Toucher) {
    _targetSpeed = _selectedSpeed;
    _accelerationMultiplier = 1;
}
