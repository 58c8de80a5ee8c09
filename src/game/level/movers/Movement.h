#pragma once

#include "game/level/events/EventManager.h"

namespace engine {
class RigidBody;
}

namespace Person {

/// One way in which a person, vehicle or prop moves. An object may carry several; starting one stops the others.
/// `Enable` and `Disable` start and stop it, which is apart from the component being switched on.
class Movement : public engine::Component {
public:
    static void Reflect(engine::Type<Movement>& type);

    virtual void Enable();
    virtual void Disable() = 0;
    virtual void HandleNotifEvent(const EventManager::Event& event);

    /// The body stands frozen from a hit until the end of the reaction to it.
    virtual void DamageHit();
    virtual void DamageHitEnded();
    void ResumeIsKinematic();

protected:
    void OnWake() override;

    engine::RigidBody& Body() const;
    bool IsReactingToDamage() const { return _onDamageReaction; }

    /// These three are for the physics step.
    void BlendVelocity(engine::Vector3 wanted, float acceleration);
    void Brake(float acceleration);
    void FaceMotion(float rotationSpeed);
    /// Turns part of the way towards the direction's horizontal part, if it has one.
    static void TurnTowards(engine::SceneObject& object, engine::Vector3 direction, float rotationSpeed);

private:
    EventManager::Patterns _triggerEvents;
    std::vector<engine::Ref<Movement>> _movements;
    mutable engine::Ref<engine::RigidBody> _body;
    bool _onDamageReaction = false;
    bool _wasKinematic = false;
};

}  // namespace Person
