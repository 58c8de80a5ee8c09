#include "engine/physics/internal/BodyProxy.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine {
namespace {

constexpr float PartTolerance = 0.002f;
constexpr float RestingSpeed = 0.05f;
constexpr float MaxRadiansPerSecond = 7;
/// How fast a walker rises onto a kerb or sinks off it, and the upward speed at which it leaves the ground.
constexpr float StepSpeed = 2.5f;
constexpr float TakeOffSpeed = 0.5f;
constexpr float FootBraking = 6;

Vector3 FreeAxes(RigidBody::Axes frozen) {
    return {!frozen[0], !frozen[1], !frozen[2]};
}

/// Where a shape's volume puts its mass, in the shape's own axes, and how much volume there is.
struct Mass {
    Vector3 center;
    float volume = 0;
};

Mass MassOfHull(const btConvexHullShape& hull) {
    std::vector<btVector3> points(hull.getPoints(), hull.getPoints() + hull.getNumPoints());
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (btVector3& point : points) {
        point *= hull.getLocalScalingNV();
        low.setMin(point);
        high.setMax(point);
    }
    Mass mass{FromBullet((low + high) / 2), 0};
    if (points.size() < 4) return mass;
    btConvexHullComputer computer;
    computer.compute(points.front().m_floats, sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
    if (computer.vertices.size() < 4) return mass;
    // Cones from one corner to each face, each face a fan of triangles: their volumes weigh their middles.
    const btVector3 apex = computer.vertices[0];
    btVector3 weighted(0, 0, 0);
    btScalar volume = 0;
    for (int face = 0; face < computer.faces.size(); ++face) {
        const btConvexHullComputer::Edge* const first = &computer.edges[computer.faces[face]];
        const btVector3& corner = computer.vertices[first->getSourceVertex()];
        for (const btConvexHullComputer::Edge* edge = first->getNextEdgeOfFace();
             edge->getTargetVertex() != first->getSourceVertex(); edge = edge->getNextEdgeOfFace()) {
            const btVector3& b = computer.vertices[edge->getSourceVertex()];
            const btVector3& c = computer.vertices[edge->getTargetVertex()];
            const btScalar piece = (corner - apex).dot((b - apex).cross(c - apex)) / 6;
            weighted += piece * (apex + corner + b + c) / 4;
            volume += piece;
        }
    }
    // A hull as flat as a sheet has no volume to speak of: its mass is in the middle of its bounds.
    if (std::abs(volume) < 1e-12f) return mass;
    return {FromBullet(weighted / volume), std::abs(volume)};
}

Mass MassOf(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            return {Vector3(0), 8 * half.x() * half.y() * half.z()};
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const float radius = static_cast<const btSphereShape&>(shape).getRadius();
            return {Vector3(0), 4 * Pi / 3 * radius * radius * radius};
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const float radius = capsule.getRadius();
            return {Vector3(0), Pi * radius * radius * (2 * capsule.getHalfHeight() + 4 * radius / 3)};
        }
        case CONVEX_HULL_SHAPE_PROXYTYPE: return MassOfHull(static_cast<const btConvexHullShape&>(shape));
        default: return {};
    }
}

/// Moves a hull's points so that its mass lies at its origin.
void CenterOnMass(btConvexHullShape& hull, Vector3 center) {
    const btVector3 scale = hull.getLocalScalingNV();
    if (center == Vector3(0) || scale.fuzzyZero()) return;
    const btVector3 shift = ToBullet(center) / scale;
    for (int i = 0; i < hull.getNumPoints(); ++i) hull.getUnscaledPoints()[i] -= shift;
    hull.recalcLocalAabb();
}

}  // namespace

BodyProxy::BodyProxy(RigidBody& owner, btDynamicsWorld& world)
    : body(owner), _world(world), _previous(ObjectPose()), _latest(_previous), _shown(_previous) {
    _simulated.setUserPointer(this);
    _simulated.setFlags(BT_DISABLE_WORLD_GRAVITY);
    _simulated.setSleepingThresholds(RestingSpeed, RestingSpeed);
}

BodyProxy::~BodyProxy() {
    if (_simulated.isInWorld()) _world.removeRigidBody(&_simulated);
}

void BodyProxy::AddPart(ColliderProxy& collider) {
    _parts.push_back({&collider});
    _needsRebuild = true;
}

void BodyProxy::RemovePart(ColliderProxy& collider) {
    // Out of the world first, so that nothing refers to the part's shape.
    if (_simulated.isInWorld()) _world.removeRigidBody(&_simulated);
    std::erase_if(_parts, [&](const Part& part) { return part.collider == &collider; });
    _needsRebuild = true;
}

void BodyProxy::CheckPart(const ColliderProxy& collider) {
    const Part& part = *std::ranges::find(_parts, &collider, &Part::collider);
    const Pose place = PlaceOf(collider.shape);
    _needsRebuild |= Distance(place.position, part.place.position) > PartTolerance ||
                     Distance(collider.shape.size, part.size) > PartTolerance ||
                     std::abs(glm::dot(place.rotation, part.place.rotation)) < 1 - 1e-5f;
}

const ColliderProxy* BodyProxy::PartAt(int index) const {
    if (_parts.empty()) return nullptr;
    return _parts[static_cast<size_t>(index) < _parts.size() ? index : 0].collider;
}

int BodyProxy::Layer() const {
    return (_parts.empty() ? body.Object() : _parts.front().collider->collider.Object()).Layer();
}

BodyProxy::Pose BodyProxy::PlaceOf(const Shape& shape) const {
    const Quaternion toLocal = glm::conjugate(body.Object().Rotation());
    return {toLocal * (shape.center - body.Object().Position()), toLocal * shape.rotation};
}

void BodyProxy::Rebuild() {
    if (_simulated.isInWorld()) _world.removeRigidBody(&_simulated);
    _needsRebuild = false;
    _kinematic = body._isKinematic;
    // The mass lies where the parts' volumes put it; the simulation turns a body about that point. Each part is
    // given to it from its own mass, so that a hull whose points lie off its object's origin turns about its middle.
    _centerOfMass = Vector3(0);
    float volume = 0;
    for (Part& part : _parts) {
        part = {part.collider, PlaceOf(part.collider->shape), part.collider->shape.size,
                part.collider->MakeBulletShape(true)};
        const Mass mass = MassOf(*part.shape);
        if (part.shape->getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE)
            CenterOnMass(static_cast<btConvexHullShape&>(*part.shape), mass.center);
        part.massCenter = part.place.position + part.place.rotation * mass.center;
        _centerOfMass += part.massCenter * mass.volume;
        volume += mass.volume;
    }
    if (volume > 0) {
        _centerOfMass /= volume;
    } else {
        for (const Part& part : _parts) _centerOfMass += part.massCenter / static_cast<float>(_parts.size());
    }
    for (Part& part : _parts) {
        if (part.shape->isPolyhedral())
            static_cast<btPolyhedralConvexShape&>(*part.shape).initializePolyhedralFeatures();
    }
    _shape = std::make_unique<btCompoundShape>(false);
    // The library sweeps only a body of one convex shape, so a body of one part is simulated in that part's axes.
    const bool whole = _parts.size() == 1 && _parts.front().shape->isConvex();
    _shapeTurn = whole ? _parts.front().place.rotation : Quaternion();
    for (const Part& part : _parts) {
        _shape->addChildShape(ToBullet(part.massCenter - _centerOfMass, part.place.rotation), part.shape.get());
    }
    _simulated.setCollisionShape(whole ? _parts.front().shape.get() : _shape.get());
    SweepWhenFast();

    const float mass = _kinematic ? 0 : body._mass;
    btVector3 inertia(mass, mass, mass);
    if (!_parts.empty()) {
        _simulated.getCollisionShape()->calculateLocalInertia(mass, inertia);
        _simulated.setFriction(_parts.front().collider->collider.Friction());
        _simulated.setRestitution(_parts.front().collider->collider.Bounciness());
    }
    _simulated.setMassProps(mass, inertia);
    _simulated.setCollisionFlags(_kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    PushPose();
    _world.addRigidBody(&_simulated, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    body.WakeUp();
}

void BodyProxy::SweepWhenFast() {
    // A step that moves a body further than half its own thickness can carry it into or through what it lands on; the
    // library then sweeps a ball that fits inside it along the step, and stops it where the ball first touches. The
    // thickness is the shape's own, in its own axes, so it holds however the body turns.
    float thinnest = 0;
    if (!_kinematic && _simulated.getCollisionShape()->isConvex()) {
        btVector3 low, high;
        _simulated.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 half = (high - low) / 2;
        thinnest = std::min({half.x(), half.y(), half.z()});
    }
    _simulated.setCcdMotionThreshold(thinnest);
    _simulated.setCcdSweptSphereRadius(thinnest);
}

void BodyProxy::AdoptOutsideMoves() {
    const Pose pose = ObjectPose();
    if (pose == _shown) return;
    if (pose.position != _shown.position) {
        _previous.position = _latest.position = pose.position;
        body.WakeUp();
    }
    if (pose.rotation != _shown.rotation) _previous.rotation = _latest.rotation = pose.rotation;
    _shown = pose;
    _teleported = true;
}

void BodyProxy::PushPose() {
    const btTransform pose =
        ToBullet(_latest.position + _latest.rotation * _centerOfMass, _latest.rotation * _shapeTurn);
    _simulated.setWorldTransform(pose);
    // Bullet takes a kinematic body's speed from the pose that it remembers.
    if (!_kinematic || !_simulated.isInWorld()) _simulated.setInterpolationWorldTransform(pose);
    _simulated.updateInertiaTensor();
    _teleported = false;
}

void BodyProxy::BeforeStep(float seconds) {
    // A turn made in the components' physics steps is shown as smoothly as one made by the simulation.
    const Quaternion beforeTurning = _latest.rotation;
    AdoptOutsideMoves();
    _previous = {_latest.position, body._isKinematic ? _latest.rotation : beforeTurning};

    if (_needsRebuild || _kinematic != body._isKinematic) Rebuild();
    if (_teleported) PushPose();
    if (_kinematic) return _simulated.forceActivationState(DISABLE_DEACTIVATION);
    if (body._sleeping) {
        _simulated.setLinearVelocity({0, 0, 0});
        _simulated.setAngularVelocity({0, 0, 0});
        return _simulated.forceActivationState(ISLAND_SLEEPING);
    }
    if (_simulated.getActivationState() == ISLAND_SLEEPING || _simulated.getActivationState() == DISABLE_DEACTIVATION ||
        Length(body._velocity) > RestingSpeed) {
        _simulated.forceActivationState(ACTIVE_TAG);
        _simulated.setDeactivationTime(0);
    }
    PushMotion(seconds);
}

void BodyProxy::PushMotion(float seconds) {
    const RigidBody::Push push = std::exchange(body._push, {});
    Vector3 velocity = body._velocity + push.velocityChange + push.impulse / body._mass;
    _grounded &= body._useGravity && velocity.y < TakeOffSpeed;
    if (!std::exchange(body._steered, false) && _grounded) velocity = MoveTowards(velocity, {}, FootBraking * seconds);
    if (body._useGravity) velocity += Physics::Gravity * seconds;
    Vector3 freeAxes = FreeAxes(body._freezePosition);
    if (_grounded) freeAxes.y = 0;
    _simulated.setLinearFactor(ToBullet(freeAxes));
    _simulated.setLinearVelocity(ToBullet(velocity * freeAxes * Clamp01(1 - body._drag * seconds)));

    const RigidBody::Push twist = std::exchange(body._twist, {});
    const Vector3 given =
        twist.velocityChange + FromBullet(_simulated.getInvInertiaTensorWorld() * ToBullet(twist.impulse));
    // The limit holds for spin given from outside, set or added. Spin that the simulation gave in answer to a contact
    // is kept whole: cut, it would turn the body into what it had just bounced off. So what is added from outside may
    // turn that spin, but not make it faster than the limit or than the contact made it.
    const bool set = body._angularVelocity != _simulatedSpin;
    const Vector3 answer = set ? Vector3(0) : _simulatedSpin;
    const Vector3 spin = given == Vector3(0) && !set ? answer
                                                     : ClampLength(body._angularVelocity + given,
                                                                   std::max(MaxRadiansPerSecond, Length(answer)));
    const Vector3 freeTurns = FreeAxes(body._freezeRotation);
    _simulated.setAngularFactor(ToBullet(freeTurns));
    _simulated.setAngularVelocity(ToBullet(spin * freeTurns * Clamp01(1 - body._angularDrag * seconds)));
}

void BodyProxy::AfterStep(float seconds, const GroundProbe& probe) {
    if (_kinematic) return;
    const bool wasSleeping = std::exchange(body._sleeping, !_simulated.isActive());
    if (body._sleeping) {
        if (!wasSleeping) body.Sleep();
        _simulatedSpin = body._angularVelocity;
        return;
    }
    body._velocity = FromBullet(_simulated.getLinearVelocity());
    body._angularVelocity = _simulatedSpin = FromBullet(_simulated.getAngularVelocity());
    if (body._angularVelocity != Vector3(0))
        _latest.rotation = FromBullet(_simulated.getOrientation()) * glm::conjugate(_shapeTurn);
    _latest.position = FromBullet(_simulated.getCenterOfMassPosition()) - _latest.rotation * _centerOfMass;
    if (body._stepHeight > 0 && body._useGravity) StandOnGround(seconds, probe);
    Show(1);
}

void BodyProxy::StandOnGround(float seconds, const GroundProbe& probe) {
    float& height = _latest.position.y;
    // It looks from high enough to find ground that it was placed a little under, or has just fallen through.
    const float above = std::max(2 * body._stepHeight, _previous.position.y - height + body._stepHeight);
    const float below = _grounded ? body._stepHeight : 0;
    const std::optional<float> ground = probe(*this, _latest.position + Up * above, above + below);
    const bool wasGrounded = std::exchange(_grounded, ground && body._velocity.y < TakeOffSpeed);
    if (!_grounded) return;
    body._velocity.y = 0;
    if (std::abs(*ground - height) < 1e-4f) return;
    height = wasGrounded ? MoveTowards(height, *ground, StepSpeed * seconds) : *ground;
    _teleported = true;
}

void BodyProxy::Show(float progress) {
    AdoptOutsideMoves();
    if (body._isKinematic) _previous = _latest = _shown;
    const Pose pose = progress >= 1 || _previous == _latest
                          ? _latest
                          : Pose{Lerp(_previous.position, _latest.position, progress),
                                 Lerp(_previous.rotation, _latest.rotation, progress)};
    if (pose == _shown) return;
    if (pose.position != _shown.position) body.Object().SetPosition(pose.position);
    if (pose.rotation != _shown.rotation) body.Object().SetRotation(pose.rotation);
    _shown = ObjectPose();
}

}  // namespace engine
