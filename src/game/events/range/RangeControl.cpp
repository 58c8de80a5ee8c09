/*
 * Runs the waves of targets. HandleNotifEvent turns the range on at mission start, and from then
 * on OnFrame calls NewWave whenever IsWaveCleared says yes. NewWave removes the old objects, draws
 * a wave size and has PlaceTarget put up one target per call, with _laneCount carrying each lane's
 * filled depth between calls. Positions build on startPos, taken once from the main camera, so
 * later camera movement does not shift the range.
 */
#include "game/events/range/RangeControl.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "game/events/range/RangeTarget.h"

REGISTER_TYPE(RangeControl);

void RangeControl::Lane::Reflect(engine::Type<Lane>& type) {
    type.Field("Amplitude", &Lane::Amplitude).Field("Distance", &Lane::Distance).Field("Height", &Lane::Height);
}

void RangeControl::Reflect(engine::Type<RangeControl>& type) {
    using Self = RangeControl;
    type.Field("_lanes", &Self::_lanes)
        .Field("_waveSize", &Self::_waveSize)
        .Field("_targetSpacing", &Self::_targetSpacing)
        .Field("_targetPrefab", &Self::_targetPrefab)
        .Field("_movingChance", &Self::_movingChance)
        .Field("_movingTargetSpeed", &Self::_movingTargetSpeed)
        .Field("_height", &Self::_height);
}

void RangeControl::OnFirstFrame() {
    EventManager::Subscribe({this, &RangeControl::HandleNotifEvent});
    if (const auto camera = engine::Camera::Main()) startPos = camera->Object().Position();
}

void RangeControl::HandleNotifEvent(const EventManager::Event& event) {
    if (event.eventType == EventManager::EventType::MissionStart) _running = true;
}

void RangeControl::OnFrame() {
    if (_running && IsWaveCleared()) NewWave();
}

// A target stops counting once RangeTarget::OnEndedHitFeedback deactivates it, so a wave lasts
// through its last hit's feedback. The empty list before the first wave passes too, which brings
// that wave up.
bool RangeControl::IsWaveCleared() const {
    return std::ranges::none_of(_currentWave, [](const auto& target) { return target && target->IsActiveSelf(); });
}

void RangeControl::NewWave() {
    for (const auto& target : _currentWave) {
        if (target) engine::Destroy(target.Get());
    }
    _currentWave.clear();
    const int count = _waveSize.RandomInt();
    _laneCount.assign(_lanes.size(), 0);
    for (int placed = 0; placed < count; ++placed) PlaceTarget();
}

void RangeControl::PlaceTarget() {
    const int index = engine::Random::Range(0, static_cast<int>(_lanes.size()));
    const Lane& lane = _lanes.at(index);
    const float across = engine::Random::Value();
    int& depth = _laneCount.at(index);
    const engine::Vector3 position = startPos + engine::Lerp(lane.Min(), lane.Max(), across) +
                                     engine::Forward * (static_cast<float>(depth) * _targetSpacing) +
                                     engine::Up * _height.RandomValue();
    // With a spacing of 2, a lane's targets stand 0, 2, 4 and 6 behind its distance, and further
    // ones also at 6.
    if (++depth > kDeepestRow) depth = kDeepestRow;
    const auto target = engine::Instantiate(_targetPrefab, position, engine::Quaternion());
    _currentWave.push_back(target);
    if (engine::Random::Value() < _movingChance) {
        // Each bound is drawn between the target's own x and a lane edge, so the path includes the
        // spawn point.
        const float left = startPos.x - lane.Amplitude * 0.5f, right = startPos.x + lane.Amplitude * 0.5f;
        const float minX = engine::Random::Range(left, position.x);
        const float maxX = engine::Random::Range(position.x, right);
        target->GetComponent<RangeTarget>()->SetMoving(minX, maxX, _movingTargetSpeed.RandomValue());
    }
}
