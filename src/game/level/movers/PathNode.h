#pragma once

#include "game/level/events/Action.h"

namespace Mission {

class FlyPath;

/// A node of a flight path: where the mover passes, how fast, and what it does there.
class PathNode : public engine::Component {
public:
    static void Reflect(engine::Type<PathNode>& type);

    float SpeedMultiplier() const { return _speedMultiplier; }
    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }
    float WaitTime() const { return _waitTime; }
    void SetWaitTime(float seconds) { _waitTime = seconds; }
    /// Whether it holds the mover until one of its unstop events.
    bool Stop() const { return _stop; }
    void SetStop(bool stop) { _stop = stop; }
    const EventManager::Patterns& UnstopEvents() const { return _unstopEvents; }
    const engine::Ref<FlyPath>& PathManager() const { return _path; }
    void SetPathManager(FlyPath* path);

    void ContinueFrom(const PathNode& previous) { _speedMultiplier = previous._speedMultiplier; }
    void Arrive() const;

private:
    float _speedMultiplier = 1;
    float _waitTime = 0;
    Action _onArrive;
    bool _stop = false;
    EventManager::Patterns _unstopEvents;
    engine::Ref<FlyPath> _path;
};

}  // namespace Mission
