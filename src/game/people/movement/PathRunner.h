#pragma once

#include "game/app/utils/RandomUtils.h"
#include "game/level/events/Action.h"
#include "game/people/movement/Runner.h"

namespace Person {

/// A runner who finds the way over the navigation mesh, and looks for it again when stuck.
class PathRunner : public Runner {
public:
    static void Reflect(engine::Type<PathRunner>& type);

    /// Draws a new speed, also for a run that is under way.
    void Enable() override;
    void Disable() override;
    void SetSpeed(float speed);

protected:
    void OnPhysicsStep() override;

    /// Stands still until a way to the spot, or to somewhere ever less near it, is found.
    void RunTo(engine::Vector3 spot);
    virtual void OnPathEnded() = 0;
    /// Stops for good at the end of the run.
    void Finish(const Mission::Action& action, bool deactivate, bool destroy);
    /// A target that runs fast enough becomes cautious, once.
    void RaiseRunningCaution();

private:
    engine::Routine Search();
    void FollowRoute();

    Utils::Range _runSpeed{3, 5};
    float _lockedSpeedThreshold = 0.5f;
    float _recalculateTime = 0.5f;
    float _cautionSpeedThreshold = 3;

    float _currentRunSpeed = 0;
    bool _cautionThrowed = false;
    engine::Vector3 _target;
    Route _route;
    engine::RoutineHandle _search;
    float _stuckSeconds = 0;
};

}  // namespace Person
