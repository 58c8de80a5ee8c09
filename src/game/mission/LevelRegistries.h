#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
namespace Person {
class Person;
}
class Hitable;
class LinkedWaypoint;
class RunawayPoint;

/// What the running mission keeps of its scene, reached through `LevelController`: the targets, the people, the
/// props that can be hit, the points that people walk to, and the hit-zone scales and target time that they share.
/// Components register on their first frame; the lists keep those that are destroyed later.
class LevelRegistries {
public:
    using Target = engine::Ref<engine::SceneObject>;

    void RegisterTarget(Target target);
    /// All that were ever registered.
    int TargetCount() const { return _totalTargets; }
    /// Those still to be dealt with.
    std::vector<Target> TargetList() const { return _targets; }
    bool IsLastTarget(Person::Person* person) const;
    void RegisterPerson(engine::Ref<Person::Person> person) { _personList.push_back(person); }
    const std::vector<engine::Ref<Person::Person>>& PersonList() const { return _personList; }
    void RegisterHitable(engine::Ref<Hitable> hitable) { _hitableList.push_back(hitable); }
    void RemoveHitable(const Hitable* hitable);
    const std::vector<engine::Ref<Hitable>>& HitableList() const { return _hitableList; }
    void RegisterRunawayPoint(engine::Ref<RunawayPoint> point) { _runawayPoints.push_back(point); }
    const std::vector<engine::Ref<RunawayPoint>>& RunawayPoints() const { return _runawayPoints; }
    void RegisterLinkedWaypoint(engine::Ref<LinkedWaypoint> point) { _linkedWaypoints.push_back(point); }
    const std::vector<engine::Ref<LinkedWaypoint>>& LinkedWaypoints() const { return _linkedWaypoints; }

    /// The time that the mission's scripted counters allow.
    float TargetTime() const { return _targetTime; }
    void SetTargetTime(float seconds) { _targetTime = seconds; }
    /// 0 until a powerup enlarges everybody's hit zones.
    float ScalePersonBodyColliders() const { return _scaleBodyColliders; }
    float ScalePersonHeadColliders() const { return _scaleHeadColliders; }
    void SetScalePersonBodyColliders(float scale);
    void SetScalePersonHeadColliders(float scale);

protected:
    /// Takes out one registration of it, the first, as each registration adds one.
    void RemoveTarget(const Target& target);

    std::vector<Target> _targets;

private:
    int _totalTargets = 0;
    std::vector<engine::Ref<Person::Person>> _personList;
    std::vector<engine::Ref<Hitable>> _hitableList;
    std::vector<engine::Ref<RunawayPoint>> _runawayPoints;
    std::vector<engine::Ref<LinkedWaypoint>> _linkedWaypoints;
    float _targetTime = 0;
    float _scaleBodyColliders = 0;
    float _scaleHeadColliders = 0;
};
