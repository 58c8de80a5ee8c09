#include "engine/physics/internal/PhysicsSystem.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/SolidGround.h"

namespace engine {
namespace {

using Role = ColliderProxy::Role;
/// Kept in the second user index of a Bullet object of the scenery that has moved.
constexpr int Moves = 1;

bool IsAnimatedBelow(const Collider& collider, const SceneObject& bodyObject) {
    const Ref<AnimationPlayer> player = collider.Object().GetComponentInParent<AnimationPlayer>(Inactive::Include);
    return player && &player->Object() != &bodyObject && player->Object().IsWithin(&bodyObject);
}

Role RoleOf(const Collider& collider, const BodyProxy* body) {
    if (body && IsAnimatedBelow(collider, body->body.Object())) return Role::HitZone;
    if (collider.IsTrigger()) return Role::Trigger;
    return body ? Role::Part : Role::Scenery;
}

bool Angular(const btCollisionObject& object) {
    return object.getCollisionShape()->isPolyhedral() || object.getCollisionShape()->isCompound();
}

/// How far a point of a body may move in a step: a box or a hull and the scenery keep their points from that far apart.
/// The library keeps only those within a fiftieth of the smaller shape's reach, and its solver lets a point that is
/// still apart close only its own gap in a step. So a thing that falls or swings further than that in a step would end
/// the step inside the ground, and climb back out over the next ones. Balls and capsules keep the library's: a point
/// foreseen at the edge of the next face would make a rolling ball hop.
float Reach(const btCollisionObject& object, float seconds) {
    const btRigidBody* const body = btRigidBody::upcast(&object);
    const btCollisionShape& shape = *object.getCollisionShape();
    if (!body || body->isStaticOrKinematicObject() || !Angular(object)) return 0;
    return (body->getLinearVelocity().length() + body->getAngularVelocity().length() * shape.getAngularMotionDisc()) *
           seconds;
}

/// As the library meets a pair, but with the scenery first, as the contacts of a thing and the scenery are worked out:
/// the library puts the older of the two first, and a square of ground made when a body comes near is younger.
void MeetSceneryFirst(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    btCollisionObject* first = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    btCollisionObject* second = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!first->isStaticObject() && second->isStaticObject()) std::swap(first, second);
    if (!dispatcher.needsCollision(first, second)) return;
    const btCollisionObjectWrapper one(nullptr, first->getCollisionShape(), first, first->getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper other(nullptr, second->getCollisionShape(), second, second->getWorldTransform(), -1,
                                         -1);
    if (!pair.m_algorithm)
        pair.m_algorithm = dispatcher.findAlgorithm(&one, &other, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (!pair.m_algorithm) return;
    btManifoldResult result(&one, &other);
    if (info.m_dispatchFunc == btDispatcherInfo::DISPATCH_DISCRETE) {
        pair.m_algorithm->processCollision(&one, &other, info, &result);
    } else {
        const btScalar impact = pair.m_algorithm->calculateTimeOfImpact(first, second, info, &result);
        if (info.m_timeOfImpact > impact) info.m_timeOfImpact = impact;
    }
}

}  // namespace

float PhysicsSystem::Dispatcher::Foresight(const btCollisionObject& first, const btCollisionObject& second) const {
    if (!first.hasContactResponse() || !second.hasContactResponse()) return 0;
    if (first.isStaticObject()) return Reach(second, _stepSeconds);
    return second.isStaticObject() ? Reach(first, _stepSeconds) : 0;
}

void PhysicsSystem::Dispatcher::Foresee(btPersistentManifold& manifold) const {
    const btCollisionObject& first = *manifold.getBody0();
    const btCollisionObject& second = *manifold.getBody1();
    const btScalar library =
        std::min(first.getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold),
                 second.getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold));
    manifold.setContactBreakingThreshold(std::max(library, Foresight(first, second)));
}

void PhysicsSystem::Dispatcher::ForeseeAll(float seconds) {
    _stepSeconds = seconds;
    for (int i = 0; i < getNumManifolds(); ++i) Foresee(*getManifoldByIndexInternal(i));
}

btPersistentManifold* PhysicsSystem::Dispatcher::getNewManifold(const btCollisionObject* first,
                                                                const btCollisionObject* second) {
    btPersistentManifold* const manifold = btCollisionDispatcher::getNewManifold(first, second);
    Foresee(*manifold);
    return manifold;
}

bool PhysicsSystem::FormFilter::needBroadphaseCollision(btBroadphaseProxy* proxy, btBroadphaseProxy* other) const {
    return (proxy->m_collisionFilterGroup & other->m_collisionFilterMask) != 0 &&
           (other->m_collisionFilterGroup & proxy->m_collisionFilterMask) != 0 &&
           SolidGround::Meet(*static_cast<const btCollisionObject*>(proxy->m_clientObject),
                             *static_cast<const btCollisionObject*>(other->m_clientObject));
}

void PhysicsSystem::Simulation::updateAabbs() {
    btDiscreteDynamicsWorld::updateAabbs();
    // The pairs of such a body and the pieces of ground that it may reach in the step are found before it reaches them.
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* const body = m_nonStaticRigidBodies[i];
        const btScalar reach = body->isActive() ? Reach(*body, stepSeconds) : 0;
        btBroadphaseProxy* const proxy = body->getBroadphaseHandle();
        if (reach <= 0 || !proxy) continue;
        const btVector3 around(reach, reach, reach);
        m_broadphasePairCache->setAabb(proxy, proxy->m_aabbMin - around, proxy->m_aabbMax + around, m_dispatcher1);
    }
    system->MakeGroundInReach();
}

void PhysicsSystem::Simulation::integrateTransforms(btScalar seconds) {
    // The solver holds each point of a body at the scenery to a straight line, and the body turns about its middle: a
    // thing that lands on a corner and turns far in the step brings its far end down further than its points let it.
    // Such a body goes only the part of the step in which its ends stray no more than this from those lines, as the
    // library's sweep stops a fast one where it first touches; it keeps its speed and turn for the next step. One that
    // scenery that moves pushes (a body that falls on it) keeps up with that.
    constexpr btScalar Stray = 0.001f;
    const auto mostTurn = [](const btRigidBody& body) {
        return std::sqrt(2 * Stray / body.getCollisionShape()->getAngularMotionDisc());
    };
    _slowed.clear();
    _pushed.clear();
    const auto pushes = [](const btCollisionObject& object) {
        return object.isKinematicObject() || (object.isStaticObject() && object.getUserIndex2() == Moves);
    };
    for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_dispatcher1->getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        for (const auto& [one, other] : {std::pair(manifold.getBody0(), manifold.getBody1()),
                                         std::pair(manifold.getBody1(), manifold.getBody0())}) {
            if (pushes(*one)) _pushed.push_back(btRigidBody::upcast(other));
        }
        const bool sceneryFirst = manifold.getBody0()->isStaticObject();
        if (!(sceneryFirst || manifold.getBody1()->isStaticObject())) continue;
        btRigidBody* const body = btRigidBody::upcast(
            const_cast<btCollisionObject*>(sceneryFirst ? manifold.getBody1() : manifold.getBody0()));
        // A ball or a capsule rolls on its round: it turns onto no corner.
        if (!body || body->isStaticOrKinematicObject() || !body->isActive() || !Angular(*body)) continue;
        if (body->getAngularVelocity().length() * seconds <= mostTurn(*body) ||
            std::ranges::find(_slowed, body, &Slowed::body) != _slowed.end())
            continue;
        _slowed.push_back({body, body->getLinearVelocity(), body->getAngularVelocity()});
    }
    std::erase_if(_slowed,
                  [this](const Slowed& slowed) { return std::ranges::find(_pushed, slowed.body) != _pushed.end(); });
    for (const Slowed& slowed : _slowed) {
        const btScalar part = mostTurn(*slowed.body) / (slowed.angular.length() * seconds);
        slowed.body->setLinearVelocity(slowed.linear * part);
        slowed.body->setAngularVelocity(slowed.angular * part);
    }
    btDiscreteDynamicsWorld::integrateTransforms(seconds);
    for (const Slowed& slowed : _slowed) {
        slowed.body->setLinearVelocity(slowed.linear);
        slowed.body->setAngularVelocity(slowed.angular);
    }
    GiveBackBounce();
}

void PhysicsSystem::Simulation::GiveBackBounce() {
    // The sweep stops a fast body where it first touches with a contact that gives back none of its speed, and the
    // library's own means to give it back fails where the other side is the scenery. A bouncy body leaves such a
    // contact as fast as its bounciness says of the speed it came in with, as it leaves any other.
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
        const btPersistentManifold& manifold = *m_predictiveManifolds[i];
        const bool firstMoves = !manifold.getBody0()->isStaticOrKinematicObject();
        btRigidBody* const body =
            btRigidBody::upcast(const_cast<btCollisionObject*>(firstMoves ? manifold.getBody0() : manifold.getBody1()));
        const btCollisionObject& other = *(firstMoves ? manifold.getBody1() : manifold.getBody0());
        if (!body || !other.isStaticOrKinematicObject()) continue;
        const btScalar bounciness = btManifoldResult::calculateCombinedRestitution(body, &other);
        if (bounciness <= 0) continue;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.m_appliedImpulse <= 0) continue;
            const btVector3 away = firstMoves ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            const btVector3 at = (firstMoves ? point.getPositionWorldOnA() : point.getPositionWorldOnB()) -
                                 body->getCenterOfMassPosition();
            const btScalar give = body->computeImpulseDenominator(body->getCenterOfMassPosition() + at, away);
            const btScalar now = away.dot(body->getVelocityInLocalPoint(at));
            const btScalar cameIn = now - point.m_appliedImpulse * give;
            if (-cameIn < getSolverInfo().m_restitutionVelocityThreshold || give <= 0) continue;
            const btScalar leaves = -cameIn * bounciness;
            if (leaves > now) body->applyImpulse(away * ((leaves - now) / give), at);
        }
    }
}

btDefaultCollisionConstructionInfo PhysicsSystem::SmallPools() {
    constexpr int PooledEntries = 256;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledEntries;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledEntries;
    info.m_customCollisionAlgorithmMaxElementSize = FaceContacts::Makers::Largest;
    return info;
}

PhysicsSystem::PhysicsSystem() {
    _world.system = this;
    _dispatcher.setNearCallback(&MeetSceneryFirst);
    _world.setForceUpdateAllAabbs(false);
    _world.getPairCache()->setOverlapFilterCallback(&_formFilter);
    // A fast body is stopped where its sweep first touches whatever it closes on in a step, not only once it would
    // close by more than the library's four centimetres.
    _world.getDispatchInfo().m_allowedCcdPenetration = 0;
    // A box or a hull that meets a piece of ground is clipped against it face to face, along the axis that parts
    // their faces least. The nearest points that the library finds otherwise are inexact on a piece many metres
    // across and a few centimetres deep: a cup sank through one on a square.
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
    for (const auto& object : collider.bulletObjects) _world.removeCollisionObject(object.get());
    collider.bulletObjects.clear();
    if (collider.ground) std::erase(_grounds, &collider);
    collider.ground.reset();
    collider.bulletShape.reset();
    ColliderTree::Remove(collider);
    collider.role = Role::Unsorted;
    collider.body = nullptr;
}

void PhysicsSystem::Simulate(ColliderProxy& collider) {
    const bool isTrigger = collider.role == Role::Trigger;
    if (collider.shape.form == Shape::Form::Mesh && !isTrigger) {
        // Taken as it is placed: scenery that turns later keeps the ground it had.
        const Vector3 down = glm::conjugate(collider.shape.rotation) * -Up;
        collider.ground = std::make_unique<SolidGround>(collider.shape.triangles, collider.shape.size, down);
        _grounds.push_back(&collider);
        return AddObject(collider, collider.ground->Whole(), SolidGround::MetBy::Round);
    }
    collider.bulletShape = collider.MakeBulletShape(isTrigger);
    // So that what lands on a box meets its faces, as it meets the pieces of the ground.
    if (collider.bulletShape->getShapeType() == BOX_SHAPE_PROXYTYPE && !isTrigger)
        static_cast<btBoxShape&>(*collider.bulletShape).initializePolyhedralFeatures();
    AddObject(collider, *collider.bulletShape, SolidGround::MetBy::All);
}

void PhysicsSystem::AddObject(ColliderProxy& collider, btCollisionShape& shape, SolidGround::MetBy metBy) {
    const bool isTrigger = collider.role == Role::Trigger;
    const int group = collider.body ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter;
    btCollisionObject& object = *collider.bulletObjects.emplace_back(std::make_unique<btCollisionObject>());
    object.setUserPointer(&collider);
    object.setUserIndex(static_cast<int>(metBy));
    object.setCollisionShape(&shape);
    object.setWorldTransform(ToBullet(collider.shape.center, collider.shape.rotation));
    object.setFriction(collider.collider.Friction());
    object.setRestitution(1);
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    object.forceActivationState(isTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    _world.addCollisionObject(&object, group, collider.body ? btBroadphaseProxy::AllFilter : ~group);
}

void PhysicsSystem::MakeGroundInReach() {
    // A square is made this far ahead of what nears it, so that it is there a step before it is reached: that step's
    // sweep and foreseen contacts look where the body goes.
    constexpr btScalar Ahead = 1;
    const btCollisionObjectArray& objects = _world.getCollisionObjectArray();
    std::erase_if(_grounds, [&](ColliderProxy* ground) {
        const btCollisionObject& whole = *ground->bulletObjects.front();
        const btTransform toMesh = ToBullet(ground->shape.center, ground->shape.rotation).inverse();
        for (int i = 0; i < objects.size(); ++i) {
            // What moves and would touch the pieces: a body, or a trigger that a body carries.
            const btCollisionObject& object = *objects[i];
            const btBroadphaseProxy* const proxy = object.getBroadphaseHandle();
            if (!proxy || proxy->m_collisionFilterGroup == btBroadphaseProxy::StaticFilter || !object.isActive() ||
                !SolidGround::IsAngular(object) || !_rules.MayTouch(object, whole))
                continue;
            btVector3 low, high;
            btTransformAabb(proxy->m_aabbMin, proxy->m_aabbMax, Ahead, toMesh, low, high);
            ground->ground->MakeWithin(
                low, high, [&](btCollisionShape& shape) { AddObject(*ground, shape, SolidGround::MetBy::Angular); });
        }
        return ground->ground->AllMade();
    });
}

void PhysicsSystem::Follow(ColliderProxy& collider) {
    constexpr float SizeTolerance = 0.002f;
    collider.moved = false;
    const Vector3 oldSize = std::exchange(collider.shape, collider.collider.WorldShape()).size;
    if (!collider.bulletObjects.empty() && Distance(oldSize, collider.shape.size) > SizeTolerance)
        return Settle(collider);

    (collider.body ? _movers : _scenery).Place(collider);
    if (collider.role == Role::Part) collider.body->CheckPart(collider);
    for (const auto& object : collider.bulletObjects) {
        object->setWorldTransform(ToBullet(collider.shape.center, collider.shape.rotation));
        object->setUserIndex2(Moves);
        _world.updateSingleAabb(object.get());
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
    _dispatcher.ForeseeAll(seconds);
    _world.stepSeconds = seconds;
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
