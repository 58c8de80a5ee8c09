#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {

struct BodyProxy;

/// `Force` and `Acceleration` act for one physics step; `Force` and `Impulse` are divided by the mass.
NAMED_ENUM(ForceMode, Force, Impulse, VelocityChange, Acceleration);

/// Moves its object by velocity, forces and contacts. Setting the object's pose teleports the body. Between physics
/// steps the object is shown on its way from the last step's pose to the latest.
class RigidBody : public Component {
public:
    /// For the world's x, y and z.
    using Axes = std::array<bool, 3>;

    static void Reflect(Type<RigidBody>& type);

    /// Zero for a kinematic body, which also ignores new velocities and forces.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    /// In radians a second.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);

    /// These take effect in the next physics step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// A kinematic body follows its object and pushes others aside.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    void SetConstraints(Axes freezePosition, Axes freezeRotation);
    float Mass() const { return _mass; }

    /// It rests until it is pushed, moved or given a velocity.
    void Sleep();
    void WakeUp() { _sleeping = false; }
    bool IsSleeping() const { return _sleeping; }

protected:
    void OnRead() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct BodyProxy;

    /// What has been added since the last step.
    struct Push {
        void Add(Vector3 amount, ForceMode mode);

        Vector3 impulse;
        Vector3 velocityChange;
    };

    void MarkCollidersChanged();

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    Axes _freezePosition{};
    Axes _freezeRotation{};
    /// Above zero, the body keeps its origin on the scenery below it and takes steps up to this high in its stride.
    /// Its colliders should start above that height. While nothing steers it, it comes to a stop.
    float _stepHeight = 0;

    Vector3 _velocity;
    Vector3 _angularVelocity;
    Push _push;
    Push _twist;
    bool _steered = false;
    bool _sleeping = false;
    BodyProxy* _proxy = nullptr;
};

}  // namespace engine
