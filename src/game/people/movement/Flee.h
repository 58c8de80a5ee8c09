#pragma once

#include "game/level/events/Action.h"
#include "game/people/movement/Runner.h"

class RunawayPoint;

namespace Person {

/// Runs in straight lines along the chain of runaway points that begins nearest.
class Flee : public Runner {
public:
    static void Reflect(engine::Type<Flee>& type);

    Flee() { _waypointThreshold = 2; }

    void Enable() override;
    /// Starts whatever the state, with no scream and no caution.
    void StartFlee();
    /// Makes `Enable` do nothing from now on.
    void DisableFlee() { _disabled = true; }
    void SetSpeed(float speed) { _runSpeed = speed; }

protected:
    void OnPhysicsStep() override;
    void StartRunning() override;

private:
    bool GetOnFeet();
    bool HeadForNearestPoint();
    void HeadFor(RunawayPoint* point);

    float _runSpeed = 4;
    Mission::Action _onEscaped;

    engine::Ref<RunawayPoint> _current;
    engine::Vector3 _targetPosition;
    bool _disabled = false;
};

}  // namespace Person
