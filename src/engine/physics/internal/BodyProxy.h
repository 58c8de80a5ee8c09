#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/ColliderProxy.h"

namespace engine {

/// Carries one enabled rigid body's state into the simulation and its motion back to the scene.
struct BodyProxy {
    /// The height of the scenery below a point, looking no further down than the given distance.
    using GroundProbe = std::function<std::optional<float>(const BodyProxy&, Vector3 from, float distance)>;

    BodyProxy(RigidBody& owner, btDynamicsWorld& world);
    ~BodyProxy();

    /// Null where the component is not enabled.
    static BodyProxy* Of(const RigidBody* body) { return body ? body->_proxy : nullptr; }

    void AddPart(ColliderProxy& collider);
    void RemovePart(ColliderProxy& collider);
    /// Looks at whether a part that has moved has done so within the body.
    void CheckPart(const ColliderProxy& collider);
    const ColliderProxy* PartAt(int index) const;
    bool IsDynamic() const { return !_kinematic; }
    int Layer() const;

    void BeforeStep(float seconds);
    void AfterStep(float seconds, const GroundProbe& probe);
    /// Puts the object that far between the last two steps' poses.
    void Show(float progress);

    RigidBody& body;

private:
    struct Pose {
        bool operator==(const Pose&) const = default;

        Vector3 position;
        Quaternion rotation;
    };
    struct Part {
        ColliderProxy* collider;
        /// As it was built: in the object's axes, at world scale.
        Pose place;
        Vector3 size;
        std::unique_ptr<btCollisionShape> shape;
        /// Where its volume puts its mass, in the object's axes.
        Vector3 massCenter;
    };

    Pose ObjectPose() const { return {body.Object().Position(), body.Object().Rotation()}; }
    Pose PlaceOf(const Shape& shape) const;
    void AdoptOutsideMoves();
    void Rebuild();
    void SweepWhenFast();
    void PushPose();
    void PushMotion(float seconds);
    void StandOnGround(float seconds, const GroundProbe& probe);

    btDynamicsWorld& _world;
    std::vector<Part> _parts;
    std::unique_ptr<btCompoundShape> _shape = std::make_unique<btCompoundShape>(false);
    btRigidBody _simulated{0, nullptr, _shape.get()};
    Vector3 _centerOfMass;
    /// The simulated body's axes in the object's: those of its one part, where it has only one.
    Quaternion _shapeTurn;
    /// The spin that the simulation left it with: any other was set from outside.
    Vector3 _simulatedSpin;
    bool _needsRebuild = true;
    bool _kinematic = false;
    bool _grounded = false;

    Pose _previous;
    Pose _latest;
    /// The object's pose when it was last set from here: any other was given to it from outside.
    Pose _shown;
    bool _teleported = true;
};

}  // namespace engine
