#include "engine/physics/internal/PhysicsSystem.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine {
namespace {

using Role = ColliderProxy::Role;

bool IsAnimatedBelow(const Collider& collider, const SceneObject& bodyObject) {
    const Ref<AnimationPlayer> player = collider.Object().GetComponentInParent<AnimationPlayer>(Inactive::Include);
    return player && &player->Object() != &bodyObject && player->Object().IsWithin(&bodyObject);
}

Role RoleOf(const Collider& collider, const BodyProxy* body) {
    if (body && IsAnimatedBelow(collider, body->body.Object())) return Role::HitZone;
    if (collider.IsTrigger()) return Role::Trigger;
    return body ? Role::Part : Role::Scenery;
}

}  // namespace

btPersistentManifold* PhysicsSystem::Dispatcher::getNewManifold(const btCollisionObject* first,
                                                                const btCollisionObject* second) {
    // The library keeps the points of a pair that lie within a fiftieth of the smaller shape's reach from its centre,
    // and its solver lets a point that is still apart close only its own gap in a step. A body that lands on one
    // corner can swing its far side down further than that in a step, deeper than half its thickness, and a triangle,
    // which has no thickness, then pushes it out through its underside. So a body and a mesh keep their points from a
    // tenth of that reach apart; triggers, which only tell touches, keep the library's.
    constexpr float FurtherApart = 5;
    btPersistentManifold* const manifold = btCollisionDispatcher::getNewManifold(first, second);
    const bool withMesh = first->getCollisionShape()->isConcave() || second->getCollisionShape()->isConcave();
    if (withMesh && first->hasContactResponse() && second->hasContactResponse())
        manifold->setContactBreakingThreshold(manifold->getContactBreakingThreshold() * FurtherApart);
    return manifold;
}

btDefaultCollisionConstructionInfo PhysicsSystem::SmallPools() {
    constexpr int PooledEntries = 256;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledEntries;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledEntries;
    return info;
}

PhysicsSystem::PhysicsSystem() {
    _world.setForceUpdateAllAabbs(false);
    // A box or a hull that meets a triangle is clipped against it, face to face, rather than found at one point a
    // step: on one point a thin body that lands on a large triangle rocks into it and is pushed out below.
    _world.getDispatchInfo().m_enableSatConvex = true;
    _world.setInternalTickCallback(
        [](btDynamicsWorld* world, btScalar) {
            auto& system = *static_cast<PhysicsSystem*>(world->getWorldUserInfo());
            system._contacts.Gather(system._dispatcher, system._world.Foreseen());
        },
        this);
}

PhysicsSystem::~PhysicsSystem() {
    for (auto& [collider, proxy] : _colliders) Unsettle(proxy);
}

ColliderProxy& PhysicsSystem::Add(Collider& collider) {
    ColliderProxy& proxy = _colliders.try_emplace(&collider, collider).first->second;
    MarkChanged(proxy);
    return proxy;
}

void PhysicsSystem::Remove(ColliderProxy& collider) {
    Unsettle(collider);
    if (collider.changed) std::erase(_changed, &collider);
    if (collider.moved) {
        std::erase(_moved, &collider);
        std::erase(_movedHitZones, &collider);
    }
    _colliders.erase(&collider.collider);
}

BodyProxy& PhysicsSystem::Add(RigidBody& body) {
    return *_bodies.emplace_back(std::make_unique<BodyProxy>(body, _world));
}

void PhysicsSystem::Remove(BodyProxy& body) {
    for (auto& [collider, proxy] : _colliders) {
        if (proxy.body != &body) continue;
        Unsettle(proxy);
        MarkChanged(proxy);
    }
    std::erase_if(_bodies, [&](const auto& entry) { return entry.get() == &body; });
}

void PhysicsSystem::MarkChanged(ColliderProxy& collider) {
    if (!std::exchange(collider.changed, true)) _changed.push_back(&collider);
}

void PhysicsSystem::MarkMoved(ColliderProxy& collider) {
    if (std::exchange(collider.moved, true)) return;
    if (collider.role != Role::HitZone) return _moved.push_back(&collider);
    _movedHitZones.push_back(&collider);
    if (_movedHitZoneLayers) *_movedHitZoneLayers |= LayerMask{1} << collider.collider.Object().Layer();
}

void PhysicsSystem::CatchUp() {
    for (ColliderProxy* collider : _changed) Settle(*collider);
    _changed.clear();
    for (ColliderProxy* collider : _moved) Follow(*collider);
    _moved.clear();
}

void PhysicsSystem::Settle(ColliderProxy& collider) {
    Unsettle(collider);
    collider.changed = false;
    collider.body = BodyProxy::Of(collider.collider.Body());
    collider.role = RoleOf(collider.collider, collider.body);
    collider.shape = collider.collider.WorldShape();
    (collider.body ? _movers : _scenery).Place(collider);
    if (collider.role == Role::Part) collider.body->AddPart(collider);
    if (collider.role == Role::Scenery || collider.role == Role::Trigger) Simulate(collider);
    if (collider.moved && collider.role != Role::HitZone && std::erase(_movedHitZones, &collider) > 0)
        collider.moved = false;
}

void PhysicsSystem::Unsettle(ColliderProxy& collider) {
    if (collider.role == Role::Part) collider.body->RemovePart(collider);
    if (collider.bulletObject) _world.removeCollisionObject(collider.bulletObject.get());
    collider.bulletObject.reset();
    ColliderTree::Remove(collider);
    collider.role = Role::Unsorted;
    collider.body = nullptr;
}

void PhysicsSystem::Simulate(ColliderProxy& collider) {
    const bool isTrigger = collider.role == Role::Trigger;
    collider.bulletShape = collider.MakeBulletShape(isTrigger);
    collider.bulletObject = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.bulletObject;
    object.setUserPointer(&collider);
    object.setCollisionShape(collider.bulletShape.get());
    object.setWorldTransform(ToBullet(collider.shape.center, collider.shape.rotation));
    object.setFriction(collider.collider.Friction());
    object.setRestitution(1);
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    object.forceActivationState(isTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const int group = collider.body ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter;
    _world.addCollisionObject(&object, group, collider.body ? btBroadphaseProxy::AllFilter : ~group);
}

void PhysicsSystem::Follow(ColliderProxy& collider) {
    constexpr float SizeTolerance = 0.002f;
    collider.moved = false;
    const Vector3 oldSize = std::exchange(collider.shape, collider.collider.WorldShape()).size;
    if (collider.bulletObject && Distance(oldSize, collider.shape.size) > SizeTolerance) return Settle(collider);

    (collider.body ? _movers : _scenery).Place(collider);
    if (collider.role == Role::Part) collider.body->CheckPart(collider);
    if (collider.bulletObject) {
        collider.bulletObject->setWorldTransform(ToBullet(collider.shape.center, collider.shape.rotation));
        _world.updateSingleAabb(collider.bulletObject.get());
    }
}

void PhysicsSystem::CastRay(const Ray& ray, float maxDistance, LayerMask layers,
                            const std::function<void(const RayHit&)>& report) {
    if (!(SquaredLength(ray.direction) > 0)) return;
    CatchUp();
    // Hit zones move every frame, and most rays are not after them.
    if (!_movedHitZoneLayers || (*_movedHitZoneLayers & layers) != 0) {
        _movedHitZoneLayers = 0;
        std::erase_if(_movedHitZones, [&](ColliderProxy* zone) {
            const LayerMask layer = LayerMask{1} << zone->collider.Object().Layer();
            const bool wanted = (layers & layer) != 0;
            wanted ? Follow(*zone) : void(*_movedHitZoneLayers |= layer);
            return wanted;
        });
    }
    const std::function<void(const ColliderProxy&)> test = [&](const ColliderProxy& candidate) {
        if (!(layers >> candidate.collider.Object().Layer() & 1)) return;
        if (const auto entry = candidate.shape.Intersect(ray, maxDistance)) {
            report({candidate.collider, ray.PointAt(entry->distance), entry->normal, entry->distance});
        }
    };
    _scenery.Search(ray, maxDistance, test);
    _movers.Search(ray, maxDistance, test);
}

std::optional<float> PhysicsSystem::FindGround(const BodyProxy& body, Vector3 from, float distance) {
    struct {
        Ray ray;
        int layer;
        float reach;
        bool found;
    } search{Ray(from, -Up), body.Layer(), distance, false};
    _scenery.Search(search.ray, distance, [this, &search](const ColliderProxy& candidate) {
        if (candidate.role != Role::Scenery || !_rules.LayersCollide(search.layer, candidate.collider.Object().Layer()))
            return;
        if (const auto entry = candidate.shape.Intersect(search.ray, search.reach)) {
            search.reach = entry->distance;
            search.found = true;
        }
    });
    return search.found ? std::optional(from.y - search.reach) : std::nullopt;
}

void PhysicsSystem::BeginFrame() {
    _movedHitZoneLayers.reset();
    for (const auto& body : _bodies) body->Show(1);
}

void PhysicsSystem::StepPhysics(float seconds) {
    CatchUp();
    if (_bodies.empty()) {
        _contacts.Gather(_dispatcher, _world.Foreseen());
        return _contacts.Report();
    }
    for (const auto& body : _bodies) body->BeforeStep(seconds);
    // One step of the simulation to each of ours, so that a kinematic body's speed is what it moved over the step.
    _world.stepSimulation(seconds, 0);
    _world.ForgetForeseen();
    const BodyProxy::GroundProbe probe = std::bind_front(&PhysicsSystem::FindGround, this);
    for (const auto& body : _bodies) body->AfterStep(seconds, probe);
    _contacts.Report();
}

void PhysicsSystem::BeforeFrameSteps() {
    for (const auto& body : _bodies) body->Show(Time::PhysicsLead());
}

}  // namespace engine
