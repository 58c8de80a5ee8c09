#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "game/level/events/Action.h"
#include "game/level/movers/Movement.h"

namespace Mission {

/// Sends a vehicle out of control: a free body under a script of timed pushes, with effects and actions for its crash
/// and for coming to rest. Nothing about it is ever reset.
class Uncontroled : public Person::Movement, public engine::ContactListener {
public:
    struct TimedForce {
        static void Reflect(engine::Type<TimedForce>& type);

        engine::Vector3 Force;
        engine::Vector3 Torque;
        /// Given to every collider when the window opens, unless it is negative.
        float Friction = -1;
        /// World axes instead of the body's own.
        bool Global = false;
        float StartTime = 0;
        float Duration = 0;
        engine::ForceMode ForceMode = engine::ForceMode::Force;
        engine::Ref<engine::SceneObject> FeedbackFx;
        bool FeedbackShowed = false;
        /// Physics time since the mover started.
        float Timer = 0;
    };

    static void Reflect(engine::Type<Uncontroled>& type);

    void Enable() override;
    void Disable() override { _running = false; }

    void OnContactBegin(const engine::Contact&) override;
    void OnContactStay(const engine::Contact&) override;

protected:
    void OnWake() override;
    void OnPhysicsStep() override;

private:
    engine::Routine ResetColliders();
    void Apply(TimedForce& force);
    void Attach(engine::Ref<engine::SceneObject> effect, engine::Quaternion rotation);
    bool ContactsCount() const;

    std::vector<TimedForce> _forces;
    Action _onCollisionAction;
    engine::Ref<engine::SceneObject> onCollisionFx;
    /// One effect that stays with the mover, instead of one left behind at each contact.
    bool _collisionFxOnce = true;
    Action _onStopAction;
    /// Without it, coming to rest is not noticed.
    engine::Ref<engine::SceneObject> onStopFx;
    bool _turnColliderOn = false;
    std::vector<engine::Ref<engine::Collider>> _collidersToDisable;
    float _minSpeedToExplode = 0;

    std::vector<engine::Ref<engine::Collider>> colliders;
    bool _running = false;
    bool _stopped = false;
    bool _collided = false;
    bool _collisionActed = false;
    float _lastSpeed = 0;
    float _lastSpeed2 = 0;
};

}  // namespace Mission
