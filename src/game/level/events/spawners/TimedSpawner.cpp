/*
 * Creates targets at intervals after a trigger event, and keeps count of them until all are gone.
 * OnFrame runs the interval and calls Spawn, which asks the derived class for an area, finds a
 * roomy point and runs the spawn action. The mission's elimination and removal events lower the
 * counts, which frees places for new targets and finally performs the closing action.
 * _spawnedCount holds those alive, _spawnLeft those still to create and _totalCount those still to
 * eliminate or remove.
 */
#include "game/level/events/spawners/TimedSpawner.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/events/random/RandomLevelController.h"
#include "game/hud/screens/HUD.h"
#include "game/mission/LevelController.h"
#include "game/people/Person.h"

REGISTER_TYPE(TimedSpawner);
REGISTER_TYPE(TimedSpawner500);

void TargetSpawner::Reflect(engine::Type<TargetSpawner>& type) {
    type.Field("_startDelay", &TargetSpawner::_startDelay)
        .Field("_spawnTotal", &TargetSpawner::_spawnTotal)
        .Field("_spawnInterval", &TargetSpawner::_spawnInterval)
        .Field("_spawnedLimit", &TargetSpawner::_spawnedLimit)
        .Field("_destroyedLimit", &TargetSpawner::_destroyedLimit)
        .Field("_spawnList", &TargetSpawner::_spawnList)
        .Field("_triggerEvents", &TargetSpawner::_triggerEvents)
        .Field("_onSpawnAction", &TargetSpawner::_onSpawnAction)
        .Field("_showCountOnHUD", &TargetSpawner::_showCountOnHUD)
        .Field("_hudCaptionKey", &TargetSpawner::_hudCaptionKey)
        .Field("_onSpawnEnded", &TargetSpawner::_onSpawnEnded)
        .Field("_onAllDestroyed", &TargetSpawner::_onAllDestroyed)
        .Field("_spawnPositionOverride", &TargetSpawner::_spawnPositionOverride)
        .Field("_spawnOnGround", &TargetSpawner::_spawnOnGround);
}

void TargetSpawner::OnFirstFrame() {
    EventManager::Subscribe({this, &TargetSpawner::HandleNotifEvent});
    // A draw of 4.9 gives 4 targets. The two counts start equal, then one falls with each spawn
    // and the other with each loss.
    _spawnLeft = _totalCount = engine::TruncateToInt(_spawnTotal.RandomValue());
}

void TargetSpawner::HandleNotifEvent(const EventManager::Event& event) {
    using enum EventManager::EventType;
    if (!EventManager::IsListening(*this)) return;
    if (event.MatchesAny(_triggerEvents)) Start();
    // Comes after the trigger check, so that an event that is in both leaves the spawner stopped.
    if (event.eventType == FailMission || event.eventType == KillCamEnded) _running = false;
}

void TargetSpawner::Start() {
    LevelController& mission = *LevelController::Instance();
    _running = true;
    _currentInterval = _startDelay.RandomValue();
    _targetGeneratorPaths = Object().GetComponentsInChildren<TargetGenerator>();
    if (_showCountOnHUD) {
        mission.GetHUD()->SetShowOnScreenInfo1(true);
        mission.GetHUD()->SetOnScreenInfoCaption(_hudCaptionKey);
        mission.GetHUD()->SetOnScreenInfoContent(std::to_string(_spawnLeft));
    }
    // A second trigger event starts the spawner again; without this, each elimination would be
    // counted twice.
    StopCounting();
    mission.TargetEliminated.Add(this, &TargetSpawner::OnTargetEliminated);
    mission.TargetRemoved.Add(this, &TargetSpawner::OnTargetRemoved);
}

void TargetSpawner::OnDisable() {
    // The controller may already be gone when the object is disabled, and StopCounting uses it
    // unchecked.
    if (LevelController::Instance()) StopCounting();
}

void TargetSpawner::StopCounting() {
    LevelController::Instance()->TargetEliminated.RemoveAll(this);
    LevelController::Instance()->TargetRemoved.RemoveAll(this);
}

void TargetSpawner::OnFrame() {
    if (!_running) return;
    if (_currentInterval > 0) {
        _currentInterval -= engine::Time::Delta();
        return;
    }
    // Added rather than assigned, so that the overshoot carries over: -0.02 plus 2 leaves 1.98. At
    // the limit of living targets the turn is skipped, and the next try comes an interval later.
    _currentInterval += _spawnInterval.RandomValue();
    if (_spawnedCount < _spawnedLimit) Spawn();
}

void TargetSpawner::Spawn() {
    const std::optional<int> area = ChooseArea(static_cast<int>(_targetGeneratorPaths.size()));
    // The override replaces the areas but not the choice: when ChooseArea answers nothing, nothing
    // is spawned even with an override.
    if (!area || (_targetGeneratorPaths.empty() && !_spawnPositionOverride)) return;
    const Target original = _spawnList.at(Utils::RandomIndex(_spawnList.size()));
    engine::Vector3 point = DrawPoint(*area);
    const Target target = engine::Instantiate(original, OnGround(point), Object().Rotation());
    // Nobody is made standing in a body that lies there, nor beside one dressed alike: once the new one's look is
    // known, the point is drawn again, a few times at most, and the roomiest kept.
    constexpr int MostDraws = 10;
    constexpr float Room = 1.5f;
    if (const auto person = target->GetComponent<Person::Person>(); person && !_spawnPositionOverride) {
        float room = Person::Person::RoomAt(point, person->Look());
        // Counts from 1 because the first point is already drawn, which makes 10 points at most.
        // Rooms of 0.8, 1.2 and 1.6 end the search at the third; if none reaches 1.5, the best one
        // stays.
        for (int draw = 1; draw < MostDraws && room < Room; ++draw) {
            const engine::Vector3 other = DrawPoint(*area);
            if (const float more = Person::Person::RoomAt(other, person->Look()); more > room) {
                point = other;
                room = more;
            }
        }
        target->SetPosition(OnGround(point));
    }
    target->SetName(original->Name() + std::to_string(_spawnedCount));
    ++_spawnedCount;
    --_spawnLeft;

    // The steps must be pointed at the new target before they are performed, as each spawn reuses
    // the same action.
    for (const auto& step : _onSpawnAction.Actions) step->Target = target;
    _onSpawnAction.PerformAction(nullptr);
    if (_spawnLeft > 0) return;
    // Only the spawning ends here. The subscriptions stay, so the remaining targets are still
    // counted off.
    _running = false;
    SpawnEnded();
    _onSpawnEnded.PerformAction(&Object());
}

engine::Vector3 TargetSpawner::DrawPoint(int area) const {
    return _spawnPositionOverride ? _spawnPositionOverride->Position()
                                  : _targetGeneratorPaths.at(area)->RandomSpawnPoint();
}

engine::Vector3 TargetSpawner::OnGround(engine::Vector3 point) const {
    constexpr float LongestDrop = 500;
    const auto ground = _spawnOnGround ? engine::Physics::Raycast({point, -engine::Up}, LongestDrop) : std::nullopt;
    // The point is kept as it is when the option is off or no ground lies within the longest drop.
    return ground ? ground->point : point;
}

void TargetSpawner::OnTargetEliminated(Target target, int) {
    _destroyed.push_back(target);
    // Bodies stay until there are more than the limit, then the oldest goes: with a limit of 3,
    // the fourth removes the first. A limit of 0 leaves none.
    if (std::ssize(_destroyed) > _destroyedLimit) {
        engine::Destroy(_destroyed.front());
        _destroyed.pop_front();
    }
    CountOff();
}

void TargetSpawner::OnTargetRemoved(Target target, int) {
    // A removed target leaves no body, so it skips the queue, but it counts like an eliminated
    // one.
    engine::Destroy(target);
    CountOff();
}

void TargetSpawner::CountOff() {
    --_spawnedCount;
    // Tested for exactly zero, so the action is performed once even if further targets are counted
    // off.
    if (--_totalCount == 0) _onAllDestroyed.PerformAction(&Object());
    const auto hud = LevelController::Instance()->GetHUD();
    if (_showCountOnHUD && hud) hud->SetOnScreenInfoContent(std::to_string(_totalCount));
}

std::optional<int> TimedSpawner::ChooseArea(int count) {
    // Asked once for each spawn; the further draws for more room stay within the same area.
    const auto seeded = RandomMission::RandomLevelController::Random();
    return seeded ? std::optional(seeded->Range(0, count)) : std::nullopt;
}
