#pragma once

#include <optional>

#include "game/level/events/Action.h"
#include "game/level/movers/Movement.h"

namespace Person {

/// A movement along a smooth curve through waypoints, each of which can change the speed, hold it up and run an action.
class CurveMovement : public Movement {
public:
    NESTED_ENUM(PlayMode, Once, Loop, PingPong);

    struct Waypoint {
        static void Reflect(engine::Type<Waypoint>& type);

        /// In world space. The first is replaced by wherever the movement starts.
        engine::Vector3 Point;
        float SpeedMultiplier = 1;
        float WaitTime = 0;
        Mission::Action _onArrive;
    };

    static void Reflect(engine::Type<CurveMovement>& type);

    /// A curve that is finished or empty does not start.
    void Enable() override;
    void Disable() override;

    float MoveSpeed() const { return _moveSpeed; }
    void SetSpeed(float speed) { _moveSpeed = speed; }
    std::vector<Waypoint>& Waypoints() { return _waypoints; }
    void ClearGeneratePath() { _splinePoints.clear(); }

protected:
    void OnFirstFrame() override;

    /// Answers where the curve starts, having put whatever travels it back to its beginning.
    virtual engine::Vector3 Rewind() = 0;
    virtual int LeadPoint() const = 0;
    virtual void ReleaseBodies() = 0;

    bool IsSteering() const { return _steering && !_splinePoints.empty(); }
    bool IsNear(engine::Vector3 point, engine::Vector3 other) const;
    engine::Vector3 VelocityTowards(int point, engine::Vector3 from) const;
    /// Arrivals, waits and speeds for the leader's position in this physics step.
    void VisitWaypoints(engine::Vector3 leader);
    void HoldIfAtWaitingPoint(engine::Vector3 position);
    void Pull(engine::RigidBody& body, engine::Vector3 target) const;

    float _rotationSpeed = 5;
    PlayMode _playMode = PlayMode::Once;
    Mission::Action _onEndPath;
    std::vector<engine::Vector3> _splinePoints;
    bool _running = false;

private:
    void GeneratePath();
    void Arrive(size_t waypoint);

    float _moveSpeed = 1;
    /// The radius that an editor draws around the waiting waypoint.
    float _effectRange = 0.5f;
    float _acceleration = 2;
    bool _precalculatePath = true;
    bool _uniformPath = false;
    std::vector<Waypoint> _waypoints;

    bool _generated = false;
    bool _steering = false;
    float _currentSpeed = 0;
    std::optional<size_t> _effectWaypoint;
    std::optional<size_t> _waitingPoint;
    float _secondsWaited = 0;
};

}  // namespace Person
