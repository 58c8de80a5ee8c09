#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "game/people/KillType.h"

namespace drive {

class Session;

/// "head", "heart" or "body". Throws for anything else.
KillType ZoneNamed(const std::string& name);

/// Plays the sniper with a finger on the screen and the fire key, allowing for wind, drop and the target's movement.
class Marksman {
public:
    /// A target that is no person is aimed at in the middle of its collider.
    Marksman(Session& session, engine::SceneObject& target, KillType zone);

    /// Turns the view until a shot would land on the target. Throws when that takes too long.
    void Aim();
    /// Also waits for a clear line and a loaded weapon, and fires while still following the target.
    void Shoot();
    /// The same, but gives up after that long, or when the target or the mission ends. Answers whether it fired.
    bool TryShoot(float patienceSeconds);

private:
    engine::Vector3 AimPoint() const;
    /// Moves the finger so that the next frame's aim meets the target.
    void Follow();
    bool IsOnTarget() const;
    bool IsLineClear() const;
    bool FollowUntil(const std::function<bool()>& condition, float patienceSeconds);
    void PutFingerDown();
    void LiftFinger();

    Session& _session;
    engine::Ref<engine::SceneObject> _target;
    KillType _zone;
    engine::Vector2 _finger;
    engine::Vector3 _lastAimPoint;
};

}  // namespace drive
