#pragma once

#include "engine/scene/Component.h"

class RunawayPoint;

/// A round area, below a spawner, in which targets appear.
class TargetGenerator : public engine::Component {
public:
    static void Reflect(engine::Type<TargetGenerator>& type);

    const engine::Ref<RunawayPoint>& FirstWaypoint() const { return _firstWaypoint; }
    float SpawnRadius() const { return _spawnRadius; }
    engine::Vector3 RandomSpawnPoint() const;

private:
    engine::Ref<RunawayPoint> _firstWaypoint;
    float _spawnRadius = 0;
};
