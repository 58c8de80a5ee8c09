#pragma once

#include "engine/navigation/NavMesh.h"
#include "game/level/movers/Movement.h"

namespace Person {

/// A movement on foot from spot to spot, which every wound slows for good.
class Walker : public Movement {
public:
    static void Reflect(engine::Type<Walker>& type);

    bool IsRunning() const { return _running; }
    void Disable() override { _running = false; }
    void DamageHit() override;

protected:
    /// The corners of a path and how far along them the walker is.
    class Route {
    public:
        /// Keeps the corners it had when there is no way.
        bool Find(engine::Vector3 from, engine::Vector3 to);
        void Clear() { _corners.clear(); }
        bool HasCorner() const { return _current < _corners.size(); }
        engine::Vector3 Corner() const { return _corners.at(_current); }
        /// Answers whether that was the last.
        bool PassCorner() { return ++_current >= _corners.size(); }

    private:
        engine::NavPath _corners;
        size_t _current = 0;
    };

    engine::Vector3 WantedVelocity(engine::Vector3 spot, float speed) const;
    bool HasReached(engine::Vector3 spot) const;

    float _waypointThreshold = 0.5f;
    float _rotationSpeed = 5;
    bool _running = false;

private:
    float _injurySpeedMultiplier = 0.6f;
    float _currentInjuryMultiplier = 1;
};

}  // namespace Person
