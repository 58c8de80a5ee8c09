#pragma once

#include "game/app/utils/RandomUtils.h"
#include "game/people/movement/LinkedWaypoint.h"
#include "game/people/movement/Walker.h"

namespace Person {

/// Strolls over the navigation mesh from one linked waypoint to a neighbour, pausing now and then.
/// The order of its draws matters, since a generated mission's seed decides them.
class WanderWaypoint : public Walker {
public:
    static void Reflect(engine::Type<WanderWaypoint>& type);

    void Enable() override;
    void Disable() override;

protected:
    void OnPhysicsStep() override;

private:
    void DrawWalkSpeed();
    void FindRoute();
    void SearchRoute();
    void FollowRoute();
    void Arrive();
    void HeadForNeighbour();
    engine::Routine Pause();

    Utils::Range _walkSpeed{1, 2};
    float _walkAcceleration = 2;
    bool _startWaiting = false;
    float _waitChance = 0;
    Utils::Range _waitInterval{1, 4};
    float _maxWaypointDistance = 10;
    float _lockedSpeedThreshold = 0.5f;
    float _recalculateTime = 0.5f;
    bool _waypointsInViewOnly = false;

    engine::Ref<LinkedWaypoint> _currentWaypoint;
    /// Where that waypoint was when the route was looked for.
    engine::Vector3 _destination;
    Route _route;
    bool _recalculatePath = false;
    float _stuckSeconds = 0;
    float _currentWalkSpeed = 0;
    engine::Vector3 _targetVelocity;
    engine::RoutineHandle _pause;
};

}  // namespace Person
