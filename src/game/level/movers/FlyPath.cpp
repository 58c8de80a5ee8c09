/*
 * Moves a target point along a sampled curve and pulls a rigid body after it. GeneratePath turns
 * the nodes into positions, directions and speeds that share one index, and Play picks the end to
 * start from. Each frame Advance moves currentPoint and interPoint, then Steer sets the body's
 * velocity and rotation from them. Waits, stop nodes and the path's end hold back Advance through
 * IsFreeToMove, while Steer goes on.
 */
#include "game/level/movers/FlyPath.h"

#include "engine/physics/RigidBody.h"
#include "game/mission/LevelController.h"

REGISTER_TYPE(Mission::FlyPath);

namespace Mission {
namespace {

// Progress is divided by the span's length, so spans shorter than this, as between nodes in one
// place, are skipped.
constexpr float ShortestSpan = 1e-4f;

}  // namespace

void FlyPath::Reflect(engine::Type<FlyPath>& type) {
    type.Base<Movement>()
        .Field("_moveSpeed", &FlyPath::_moveSpeed)
        .Field("_killedMoveSpeed", &FlyPath::_killedMoveSpeed);
    type.Field("_moveAcceleration", &FlyPath::_moveAcceleration)
        .Field("_lookAcceleration", &FlyPath::_lookAcceleration);
    type.Field("_startAtPosition", &FlyPath::_startAtPosition)
        .Field("_startReCalulatePath", &FlyPath::_startReCalulatePath);
    type.Field("_count", &FlyPath::_count).Field("controlPoints", &FlyPath::controlPoints);
    type.Method("SetSpeed", &FlyPath::SetSpeed).Method("OnKill", &FlyPath::OnKill);
    type.Method("PlayForward", &FlyPath::PlayForward).Method("PlayReverse", &FlyPath::PlayReverse);
}

void FlyPath::GeneratePath() {
    _count = std::max(_count, 0);
    // SampleNodes adds nodes until there are two, so the code below can count on a first segment
    // and a last node.
    points = SampleNodes(&engine::SceneObject::Position, _count);
    forwards = SampleNodes(&engine::SceneObject::Forward, _count);
    ups = SampleNodes(&engine::SceneObject::Up, _count);
    speeds.clear();
    // With 7 samples between nodes, sample 11 lies 3/8 of the way from node 1 to node 2. The last
    // sample has no node after it and is added apart.
    for (int sample = 0; sample < LastSample(); ++sample) {
        const int node = sample / SamplesPerSegment();
        const float share = static_cast<float>(sample % SamplesPerSegment()) / static_cast<float>(SamplesPerSegment());
        speeds.push_back(
            engine::Lerp(controlPoints[node]->SpeedMultiplier(), controlPoints[node + 1]->SpeedMultiplier(), share));
    }
    speeds.push_back(controlPoints.back()->SpeedMultiplier());
}

void FlyPath::PlaceInSegment(PathNode& node, size_t segment) {
    // The new node is not in the chain yet, so this samples the old curve and the node lands on
    // it.
    GeneratePath();
    const int middle = static_cast<int>(segment) * SamplesPerSegment() + SamplesPerSegment() / 2;
    PlaceAtSample(node.Object(), middle);
    node.SetSpeedMultiplier(speeds.at(middle));
}

void FlyPath::PlaceAtSample(engine::SceneObject& object, int sample) const {
    object.SetPosition(points.at(sample));
    object.SetRotation(engine::LookRotation(forwards.at(sample), ups.at(sample)));
}

void FlyPath::OnFirstFrame() {
    // Started ahead of its first frame, it has already carried its nodes away from where they belong, and its run is
    // set up from the samples it took then.
    if (!points.empty()) return;
    GeneratePath();
    if (_startAtPosition) PlaceAtSample(Object(), 0);
    currentPoint = 0;
}

void FlyPath::Enable() {
    Movement::Enable();
    _running = _enabled = true;
    if (_startReCalulatePath || points.empty()) GeneratePath();
    // currentPoint stays 0 throughout the first span, so a path stopped there starts over. An
    // earlier PlayReverse has set it to the last sample and is kept.
    if (currentPoint == 0) PlayForward(true);
}

void FlyPath::Disable() {
    _running = _enabled = false;
}

void FlyPath::PlayForward(bool resetPosition) {
    Play(1, resetPosition);
}

void FlyPath::PlayReverse(bool resetPosition) {
    Play(-1, resetPosition);
}

void FlyPath::Play(int direction, bool resetPosition) {
    if (points.empty()) GeneratePath();
    _direction = direction;
    currentPoint = direction > 0 ? 0 : LastSample();
    interPoint = 0;
    _running = true;
    _waitingTime = controlPoints.at(currentPoint / SamplesPerSegment())->WaitTime();
    if (resetPosition) PlaceAtSample(Object(), currentPoint);
}

void FlyPath::HandleNotifEvent(const EventManager::Event& event) {
    Movement::HandleNotifEvent(event);
    if (_stopNode && event.MatchesAny(_stopNode->UnstopEvents())) _stopNode = nullptr;
}

void FlyPath::OnFrame() {
    if (!_enabled) {
        const auto mission = LevelController::Instance();
        if (mission && mission->State() == LevelController::LevelState::Ended) Disable();
        return;
    }
    if (IsFreeToMove()) Advance();
    Steer();
}

float FlyPath::SpanLength() const {
    // The second index stays in range because EnterNextSpan never moves currentPoint onto the end
    // it runs to.
    return engine::Distance(points.at(currentPoint), points.at(currentPoint + _direction));
}

engine::Vector3 FlyPath::AlongSpan(const std::vector<engine::Vector3>& samples) const {
    return engine::Lerp(samples.at(currentPoint), samples.at(currentPoint + _direction), interPoint);
}

void FlyPath::Advance() {
    while (IsFreeToMove() && SpanLength() < ShortestSpan) EnterNextSpan(0);
    if (!IsFreeToMove()) return;
    const float length = SpanLength();
    interPoint += _moveSpeed * speeds.at(currentPoint) * engine::Time::Delta() / length;
    // On a span 0.5 long, an interPoint of 1.3 carries 0.15 over into the next span.
    if (interPoint > 1) EnterNextSpan(length * (interPoint - 1));
}

void FlyPath::EnterNextSpan(float overshoot) {
    const int reached = currentPoint + _direction;
    const engine::Ref<PathNode> node =
        reached % SamplesPerSegment() == 0 ? controlPoints.at(reached / SamplesPerSegment()) : nullptr;
    // Arrive comes before the end check so that the end nodes perform their actions too.
    if (node) node->Arrive();
    if (reached == 0 || reached == LastSample()) {
        // currentPoint stays one short of the end, and 1 keeps the target on the final sample.
        interPoint = 1;
        _running = false;
        return;
    }
    currentPoint = reached;
    if (node) {
        _waitingTime = node->WaitTime();
        if (node->Stop()) _stopNode = node;
    }
    const bool heldExactly = _waitingTime > 0 && _stopNode;
    interPoint = heldExactly || SpanLength() < ShortestSpan ? 0 : overshoot / SpanLength();
}

void FlyPath::Steer() {
    const float delta = engine::Time::Delta();
    const bool waiting = _waitingTime > 0;
    if (waiting) _waitingTime -= delta;
    _targetRotation = engine::LookRotation(AlongSpan(forwards), AlongSpan(ups));
    Body().SetAngularVelocity({});
    if (waiting) {
        Body().SetVelocity({});
    } else {
        _targetPosition = AlongSpan(points);
        // The pull grows with the gap: 0.2 behind at an acceleration of 5 gives a speed of 1.
        Body().SetVelocity((_targetPosition - Object().Position()) * _moveAcceleration);
    }
    Object().SetRotation(engine::Lerp(Object().Rotation(), _targetRotation, _lookAcceleration * delta));
}

}  // namespace Mission
