#pragma once

#include "game/people/movement/GroundPoint.h"

/// A link of a chain that fleeing people run along.
class RunawayPoint : public GroundPoint {
public:
    static void Reflect(engine::Type<RunawayPoint>& type);

    engine::Ref<RunawayPoint> Next() const { return _next; }
    /// Also links that point back to this one.
    void SetNext(RunawayPoint* next);
    engine::Ref<RunawayPoint> Previous() const { return _previous; }
    void SetPrevious(RunawayPoint* previous) { _previous = previous; }

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<RunawayPoint> _next;
    engine::Ref<RunawayPoint> _previous;
    /// How a scene editor draws the point; nothing here reads it.
    bool AlwaysShowGizmo = true;
};
