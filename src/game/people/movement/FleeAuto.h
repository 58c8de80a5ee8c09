#pragma once

#include "game/people/movement/PathRunner.h"
#include "game/people/movement/RunawayPoint.h"

namespace Person {

/// Runs round obstacles along a chain of runaway points, and escapes at its end.
class FleeAuto : public PathRunner {
public:
    static void Reflect(engine::Type<FleeAuto>& type);

    /// Where the flight begins; without one, at the point whose circle is nearest.
    engine::Ref<RunawayPoint> FixedTarget() const { return _fixedRunawayPoint; }
    void SetFixedTarget(RunawayPoint* point) { _fixedRunawayPoint = point; }
    /// Takes away the body's speed once; the flight goes on.
    void Stop();

protected:
    void StartRunning() override;
    void OnPathEnded() override;

private:
    Mission::Action _onEscaped;
    bool _deactivateOnEscaped = true;
    bool _destroyOnEscaped = false;
    bool _reversePath = false;
    engine::Ref<RunawayPoint> _fixedRunawayPoint;
    engine::Ref<RunawayPoint> _currentRunawayPoint;
};

}  // namespace Person
