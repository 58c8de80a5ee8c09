#pragma once

#include <optional>
#include <unordered_map>

#include "engine/physics/Physics.h"
#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/ColliderTree.h"
#include "engine/physics/internal/ContactReporter.h"
#include "engine/physics/internal/FaceContacts.h"
#include "engine/physics/internal/SolidGround.h"
#include "engine/scene/World.h"

namespace engine {

/// Keeps the simulation and the ray search in line with the scene. Colliders only report that they changed or moved;
/// the work is done when a step or a ray next needs them.
class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    ColliderProxy& Add(Collider& collider);
    void Remove(ColliderProxy& collider);
    BodyProxy& Add(RigidBody& body);
    void Remove(BodyProxy& body);
    void MarkChanged(ColliderProxy& collider);
    void MarkMoved(ColliderProxy& collider);

    CollisionRules& Rules() { return _rules; }
    /// Reports the hits in no order.
    void CastRay(const Ray& ray, float maxDistance, LayerMask layers, const std::function<void(const RayHit&)>& report);

    void BeginFrame() override;
    void StepPhysics(float seconds) override;
    void BeforeFrameSteps() override;

private:
    class Dispatcher : public btCollisionDispatcher {
    public:
        Dispatcher(btCollisionConfiguration& configuration, const CollisionRules& rules)
            : btCollisionDispatcher(&configuration), _rules(rules) {}

        bool needsCollision(const btCollisionObject* object, const btCollisionObject* other) override {
            return (object->isActive() || other->isActive()) && _rules.MayTouch(*object, *other);
        }
        btPersistentManifold* getNewManifold(const btCollisionObject* first, const btCollisionObject* second) override;

        /// Before a step of that length, with the bodies' speeds for it.
        void ForeseeAll(float seconds);
        /// How far apart the two keep their contact points.
        float Foresight(const btCollisionObject& first, const btCollisionObject& second) const;

    private:
        void Foresee(btPersistentManifold& manifold) const;

        const CollisionRules& _rules;
        float _stepSeconds = 0;
    };

    /// Pairs the library's groups allow, of forms that meet (`SolidGround::Meet`): a ball passes the many pieces of
    /// ground without a pair for each.
    struct FormFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* proxy, btBroadphaseProxy* other) const override;
    };

    /// The library's world, which lets go of the contacts that it foresaw for fast bodies once its step is done: they
    /// are guesses, not touches, and they name bodies that may be gone before the next step.
    class Simulation : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

        const btAlignedObjectArray<btPersistentManifold*>& Foreseen() const { return m_predictiveManifolds; }
        void ForgetForeseen() { releasePredictiveContacts(); }
        /// Then makes the ground that the bodies' boxes reach, before their pairs are found.
        void updateAabbs() override;
        void integrateTransforms(btScalar seconds) override;

        PhysicsSystem* system = nullptr;
        float stepSeconds = 0;

    private:
        /// A body that goes only part of the step, and its speed and turn.
        struct Slowed {
            btRigidBody* body;
            btVector3 linear, angular;
        };
        void GiveBackBounce();

        std::vector<Slowed> _slowed;
        std::vector<const btRigidBody*> _pushed;
    };

    void CatchUp();
    void Settle(ColliderProxy& collider);
    void Unsettle(ColliderProxy& collider);
    void Follow(ColliderProxy& collider);
    void Simulate(ColliderProxy& collider);
    void AddObject(ColliderProxy& collider, btCollisionShape& shape, SolidGround::MetBy metBy);
    void MakeGroundInReach();
    std::optional<float> FindGround(const BodyProxy& body, Vector3 from, float distance);

    /// Bullet sets aside room for thousands of contacts and pairs up front; a mission has a few dozen, and a pool
    /// that runs out takes more from the heap.
    static btDefaultCollisionConstructionInfo SmallPools();

    CollisionRules _rules;
    btDefaultCollisionConfiguration _configuration{SmallPools()};
    Dispatcher _dispatcher{_configuration, _rules};
    FaceContacts::Makers _faceContacts{_dispatcher, _configuration,
                                       [this](const btCollisionObject& first, const btCollisionObject& second) {
                                           return _dispatcher.Foresight(first, second);
                                       }};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    FormFilter _formFilter;
    Simulation _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    ContactReporter _contacts;

    ColliderTree _scenery{0.01f};
    ColliderTree _movers{0.5f};
    std::unordered_map<const Collider*, ColliderProxy> _colliders;
    std::vector<std::unique_ptr<BodyProxy>> _bodies;
    /// The scenery meshes whose ground is not all made yet.
    std::vector<ColliderProxy*> _grounds;
    std::vector<ColliderProxy*> _changed;
    std::vector<ColliderProxy*> _moved;
    /// Apart, since only rays need them.
    std::vector<ColliderProxy*> _movedHitZones;
    /// The layers of those, so that the many rays that want none of them need not look; taken afresh each frame,
    /// since an object may change its layer.
    std::optional<LayerMask> _movedHitZoneLayers;
};

}  // namespace engine
