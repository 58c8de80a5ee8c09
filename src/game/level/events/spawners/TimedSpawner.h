#pragma once

#include <deque>
#include <optional>

#include "game/app/utils/RandomUtils.h"
#include "game/level/events/Action.h"
#include "game/level/events/spawners/TargetGenerator.h"

/// Creates a mission's targets one by one after a trigger event, and limits how many live and lie about at once.
/// It counts every elimination of the mission, so it must supply all of the targets.
class TargetSpawner : public engine::Component {
public:
    static void Reflect(engine::Type<TargetSpawner>& type);

    /// When the last target has been created.
    engine::Event<> SpawnEnded;

    /// Targets still to eliminate, from the first frame on.
    int TotalCount() const { return _totalCount; }
    int SpawnLeft() const { return _spawnLeft; }
    /// Where every later target appears, in place of the areas.
    void SetSpawnPositionOverride(engine::Ref<engine::SceneObject> point) { _spawnPositionOverride = point; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Which of that many areas the next target appears in; nothing when none can be spawned.
    virtual std::optional<int> ChooseArea(int count) = 0;

private:
    using Target = engine::Ref<engine::SceneObject>;

    void HandleNotifEvent(const EventManager::Event& event);
    void Start();
    void StopCounting();
    void Spawn();
    /// The override's position, or a point of the area.
    engine::Vector3 DrawPoint(int area) const;
    engine::Vector3 OnGround(engine::Vector3 point) const;
    void OnTargetEliminated(Target target, int left);
    void OnTargetRemoved(Target target, int left);
    void CountOff();

    Utils::Range _startDelay;
    Utils::Range _spawnTotal;
    Utils::Range _spawnInterval;
    int _spawnedLimit = 0;
    int _destroyedLimit = 0;
    std::vector<Target> _spawnList;
    EventManager::Patterns _triggerEvents;
    Mission::Action _onSpawnAction;
    bool _showCountOnHUD = false;
    std::string _hudCaptionKey;
    Mission::Action _onSpawnEnded;
    Mission::Action _onAllDestroyed;
    Target _spawnPositionOverride;
    bool _spawnOnGround = false;

    bool _running = false;
    float _currentInterval = 0;
    int _spawnedCount = 0;
    int _spawnLeft = 0;
    int _totalCount = 0;
    std::deque<Target> _destroyed;
    std::vector<engine::Ref<TargetGenerator>> _targetGeneratorPaths;
};

/// The spawner of generated missions, whose seed chooses the areas. It spawns nothing in any other mission.
class TimedSpawner : public TargetSpawner {
protected:
    std::optional<int> ChooseArea(int count) override;
};

/// The spawner of story missions, which always uses its first area.
class TimedSpawner500 : public TargetSpawner {
protected:
    std::optional<int> ChooseArea(int) override { return 0; }
};
