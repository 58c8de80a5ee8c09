#include "engine/physics/internal/FaceContacts.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPolyhedralContactClipping.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

namespace engine {
namespace {

/// The library's own bound on how deep a clipped point may lie.
constexpr btScalar Deepest = -1e30f;
/// The library's own for these pairs.
constexpr int PerturbationIterations = 0;
constexpr int PointsBeforePerturbing = 3;
/// How fast a thing comes down on the scenery for a landing that may turn it onto its far corners.
constexpr btScalar LandingSpeed = 0.5f;
/// What a manifold of the library holds.
constexpr size_t PerManifold = 4;
/// The corner of a thing that a point of the last step held, squared: its corners lie further apart than this.
constexpr btScalar SameCorner = 1e-6f;

const btConvexPolyhedron* FacesOf(const btCollisionObjectWrapper& side) {
    const btCollisionShape& shape = *side.getCollisionShape();
    return shape.isPolyhedral() ? static_cast<const btPolyhedralConvexShape&>(shape).getConvexPolyhedron() : nullptr;
}

/// The line along which the nearest points of two shapes that are apart part them, from the second to the first.
struct PartingLine : btDiscreteCollisionDetectorInterface::Result {
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normalOnSecond, const btVector3&, btScalar) override {
        normal = normalOnSecond;
        found = true;
    }

    btVector3 normal;
    bool found = false;
};

/// Takes points into the manifold as the library's result does, but counts a point as one that the manifold has only
/// within the library's own reach of it. The manifold's own reach is as far as the body moves in a step, which would
/// merge all the corners of a small thing into one, and it would turn about that.
class Points : public btDiscreteCollisionDetectorInterface::Result {
public:
    /// `same` is how near two points are that are one.
    Points(btPersistentManifold& manifold, const btCollisionObjectWrapper& first,
           const btCollisionObjectWrapper& second, btScalar reach, btScalar same)
        : _manifold(manifold),
          _reach(reach),
          _first(first),
          _second(second),
          _swapped(manifold.getBody0() != first.getCollisionObject()),
          _same(same) {}

    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normalOnSecond, const btVector3& onSecond, btScalar depth) override {
        if (depth > _reach) return;
        ++_added;
        _lastNormal = normalOnSecond;
        const btVector3 onFirst = onSecond + normalOnSecond * depth;
        const btVector3& onA = _swapped ? onSecond : onFirst;
        const btVector3& onB = _swapped ? onFirst : onSecond;
        const btCollisionObject& a = *_manifold.getBody0();
        const btCollisionObject& b = *_manifold.getBody1();
        btManifoldPoint point(a.getWorldTransform().invXform(onA), b.getWorldTransform().invXform(onB),
                              _swapped ? -normalOnSecond : normalOnSecond, depth);
        point.m_positionWorldOnA = onA;
        point.m_positionWorldOnB = onB;
        point.m_combinedFriction = btManifoldResult::calculateCombinedFriction(&a, &b);
        point.m_combinedRestitution = btManifoldResult::calculateCombinedRestitution(&a, &b);
        point.m_combinedRollingFriction = btManifoldResult::calculateCombinedRollingFriction(&a, &b);
        point.m_combinedSpinningFriction = btManifoldResult::calculateCombinedSpinningFriction(&a, &b);
        btPlaneSpace1(point.m_normalWorldOnB, point.m_lateralFrictionDir1, point.m_lateralFrictionDir2);
        const btCollisionObjectWrapper& wrapA = _swapped ? _second : _first;
        const btCollisionObjectWrapper& wrapB = _swapped ? _first : _second;
        point.m_partId0 = wrapA.m_partId, point.m_index0 = wrapA.m_index;
        point.m_partId1 = wrapB.m_partId, point.m_index1 = wrapB.m_index;
        const int same = Same(point);
        same >= 0 ? _manifold.replaceContactPoint(point, same) : void(_manifold.addManifoldPoint(point));
    }

    /// How many it took, and the normal of the last, from the second to the first.
    int Added() const { return _added; }
    const btVector3& LastNormal() const { return _lastNormal; }

private:
    int Same(const btManifoldPoint& point) const {
        btScalar nearest = _same * _same;
        int same = -1;
        for (int i = 0; i < _manifold.getNumContacts(); ++i) {
            // Both ends: a thin thing's corners one over the other meet the ground at one point.
            const btManifoldPoint& kept = _manifold.getContactPoint(i);
            const btScalar apart = std::max((kept.m_localPointA - point.m_localPointA).length2(),
                                            (kept.m_localPointB - point.m_localPointB).length2());
            if (apart < nearest) nearest = apart, same = i;
        }
        return same;
    }

    btPersistentManifold& _manifold;
    btScalar _reach;
    const btCollisionObjectWrapper& _first;
    const btCollisionObjectWrapper& _second;
    bool _swapped;
    btScalar _same;
    int _added = 0;
    btVector3 _lastNormal;
};

}  // namespace

class FaceContacts::Makers::Maker : public btCollisionAlgorithmCreateFunc {
public:
    Maker(Makers& makers, btCollisionAlgorithmCreateFunc& library) : _makers(makers), _library(library) {}

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* first,
                                                   const btCollisionObjectWrapper* second) override {
        const btCollisionObject& one = *first->getCollisionObject();
        const btCollisionObject& other = *second->getCollisionObject();
        const bool withScenery = (one.isStaticObject() && !other.isStaticOrKinematicObject()) ||
                                 (other.isStaticObject() && !one.isStaticOrKinematicObject());
        if (!withScenery) return _library.CreateCollisionAlgorithm(info, first, second);
        const bool firstGathered = first->getCollisionShape()->isCompound();
        if (firstGathered || second->getCollisionShape()->isCompound()) {
            // Only a gathering of the scenery, and a thing of one shape.
            if (!(firstGathered ? one : other).isStaticObject())
                return _library.CreateCollisionAlgorithm(info, first, second);
            void* const memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(AmongPieces));
            return new (memory) AmongPieces(info, first, second, _makers._reach);
        }
        if (!FacesOf(*first) || !FacesOf(*second)) return _library.CreateCollisionAlgorithm(info, first, second);
        void* const memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(FaceContacts));
        return new (memory) FaceContacts(info, first, second, _makers._solver);
    }

private:
    Makers& _makers;
    btCollisionAlgorithmCreateFunc& _library;
};

const int FaceContacts::Makers::Largest = static_cast<int>(std::max(sizeof(FaceContacts), sizeof(AmongPieces)));

FaceContacts::Makers::Makers(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration, Reach reach)
    : _reach(std::move(reach)) {
    constexpr int Things[] = {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE};
    constexpr int Scenery[] = {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE};
    const auto make = [&](int first, int second) {
        btCollisionAlgorithmCreateFunc& library = *configuration.getCollisionAlgorithmCreateFunc(first, second);
        _makers.push_back(std::make_unique<Maker>(*this, library));
        dispatcher.registerCollisionCreateFunc(first, second, _makers.back().get());
    };
    for (const int thing : Things) {
        for (const int scenery : Scenery) {
            make(thing, scenery);
            if (scenery == COMPOUND_SHAPE_PROXYTYPE) make(scenery, thing);
        }
    }
}

FaceContacts::Makers::~Makers() = default;

FaceContacts::FaceContacts(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                           const btCollisionObjectWrapper* second, btConvexPenetrationDepthSolver& solver)
    : btConvexConvexAlgorithm(info.m_manifold, info, first, second, &solver, PerturbationIterations,
                              PointsBeforePerturbing),
      _ownManifold(info.m_manifold == nullptr),
      // The library's own reach for the pair, and the thing's: the shapes of the pair do not change.
      _same(std::min(first->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold),
                     second->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold))),
      _thingReach((first->getCollisionObject()->isStaticObject() ? second : first)
                      ->getCollisionShape()
                      ->getAngularMotionDisc()) {}

void FaceContacts::processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                                    const btDispatcherInfo& dispatchInfo, btManifoldResult* result) {
    const btConvexPolyhedron* const facesOfFirst = FacesOf(*first);
    const btConvexPolyhedron* const facesOfSecond = FacesOf(*second);
    if (!dispatchInfo.m_enableSatConvex || !facesOfFirst || !facesOfSecond)
        return btConvexConvexAlgorithm::processCollision(first, second, dispatchInfo, result);
    // The library makes the manifold, and its points if the two touch already.
    if (!getManifold()) {
        btConvexConvexAlgorithm::processCollision(first, second, dispatchInfo, result);
        if (getManifold()->getNumContacts() > 0) return;
    }
    auto& manifold = const_cast<btPersistentManifold&>(*getManifold());
    result->setPersistentManifold(&manifold);
    const btScalar threshold = manifold.getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
    Points points(manifold, *first, *second, manifold.getContactBreakingThreshold(), _same);
    for (btPersistentManifold*& manifold : _corners) {
        if (!manifold)
            manifold = m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject());
    }
    btVector3 normal;
    // Two boxes that touch meet as the library's own test for boxes finds, which takes a tenth of the time.
    const bool boxes = first->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
                       second->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
    if (boxes) {
        btDiscreteCollisionDetectorInterface::ClosestPointInput input;
        input.m_maximumDistanceSquared = BT_LARGE_FLOAT;
        input.m_transformA = first->getWorldTransform();
        input.m_transformB = second->getWorldTransform();
        btBoxBoxDetector meeting(static_cast<const btBoxShape*>(first->getCollisionShape()),
                                 static_cast<const btBoxShape*>(second->getCollisionShape()));
        const int before = points.Added();
        meeting.getClosestPoints(input, points, nullptr);
        if (points.Added() > before) {
            HoldCorners(*first, *second, points.LastNormal(), threshold);
            if (_ownManifold) result->refreshContactPoints();
            return;
        }
    }
    const bool touching = !boxes && btPolyhedralContactClipping::findSeparatingAxis(
                                        *facesOfFirst, *facesOfSecond, first->getWorldTransform(),
                                        second->getWorldTransform(), normal, points);
    const bool apart = !touching && Parting(*first, *second, threshold, normal);
    if (touching || apart) {
        _clipped.resize(0);
        btPolyhedralContactClipping::clipHullAgainstHull(normal, *facesOfFirst, *facesOfSecond,
                                                         first->getWorldTransform(), second->getWorldTransform(),
                                                         Deepest - threshold, threshold, _clipped, _clipping, points);
        HoldCorners(*first, *second, normal, threshold);
    } else {
        for (btPersistentManifold* const manifold : _corners) manifold->clearManifold();
    }
    if (_ownManifold) result->refreshContactPoints();
}

bool FaceContacts::Parting(const btCollisionObjectWrapper& first, const btCollisionObjectWrapper& second,
                           btScalar threshold, btVector3& normal) {
    // Of the faces of the two, the one whose plane parts them most. Apart, the library found an axis that parts them,
    // and for a thing coming down on the ground that is the ground's face or the thing's.
    const auto extent = [](const btCollisionObjectWrapper& side, const btVector3& along) {
        const btAlignedObjectArray<btVector3>& corners = FacesOf(side)->m_vertices;
        btScalar most = -BT_LARGE_FLOAT;
        for (int i = 0; i < corners.size(); ++i)
            most = std::max(most, along.dot(side.getWorldTransform() * corners[i]));
        return most;
    };
    btScalar widest = -BT_LARGE_FLOAT;
    const auto tryFaces = [&](const btCollisionObjectWrapper& side, btScalar towardsFirst) {
        const btConvexPolyhedron& faces = *FacesOf(side);
        for (int i = 0; i < faces.m_faces.size(); ++i) {
            const btScalar* const plane = faces.m_faces[i].m_plane;
            const btVector3 along =
                towardsFirst * (side.getWorldTransform().getBasis() * btVector3(plane[0], plane[1], plane[2]));
            const btScalar gap = -extent(first, -along) - extent(second, along);
            if (gap > widest) widest = gap, normal = along;
        }
    };
    tryFaces(second, 1);
    tryFaces(first, -1);
    return widest > 0 && widest <= threshold;
}

void FaceContacts::HoldCorners(const btCollisionObjectWrapper& first, const btCollisionObjectWrapper& second,
                               const btVector3& normal, btScalar threshold) {
    // Clipped, the faces give only the points of the two faces that meet, and the manifold keeps those that span the
    // most: a thing that lands on a corner turns about it, and its nearest corners that the manifold let go swing into
    // the ground. So the corners of the thing nearest the face of the scenery that it comes down on are held apart:
    // landing, the eight nearest, all of a box's.
    const bool sceneryFirst = first.getCollisionObject()->isStaticObject();
    const btCollisionObjectWrapper& scenery = sceneryFirst ? first : second;
    const btCollisionObjectWrapper& thing = sceneryFirst ? second : first;
    const btConvexPolyhedron& ground = *FacesOf(scenery);
    const btTransform& groundAt = scenery.getWorldTransform();
    const btVector3 up = sceneryFirst ? -normal : normal;
    const auto plane = [&](int face) {
        const btScalar* const local = ground.m_faces[face].m_plane;
        const btVector3 facing = groundAt.getBasis() * btVector3(local[0], local[1], local[2]);
        return std::pair(facing, local[3] - facing.dot(groundAt.getOrigin()));
    };
    int top = 0;
    btScalar mostUp = -BT_LARGE_FLOAT;
    for (int face = 0; face < ground.m_faces.size(); ++face) {
        const btScalar facingUp = plane(face).first.dot(up);
        if (facingUp > mostUp) mostUp = facingUp, top = face;
    }
    const auto [topFacing, topOffset] = plane(top);
    const btTransform& thingAt = thing.getWorldTransform();
    const btAlignedObjectArray<btVector3>& corners = FacesOf(thing)->m_vertices;
    // A thing that lands on one end turns about it in the step, and its other end comes down from as high as it is
    // long.
    const btScalar reach = threshold + 2 * _thingReach;
    _nearest.clear();
    for (int i = 0; i < corners.size(); ++i) {
        const btVector3 corner = thingAt * corners[i];
        const btScalar height = topFacing.dot(corner) + topOffset;
        if (height > reach) continue;
        bool over = true;
        for (int face = 0; face < ground.m_faces.size() && over; ++face) {
            const auto [facing, offset] = plane(face);
            over = face == top || facing.dot(corner) + offset <= 0;
        }
        if (over) _nearest.emplace_back(height, corner);
    }
    // Slower, it does not turn onto its far corners in a step, and a thing pressed flat by what lies on it (a body
    // over a rifle) is held by its four nearest, as by its face.
    const btRigidBody* const moving = btRigidBody::upcast(thing.getCollisionObject());
    const btScalar closing =
        moving ? -moving->getLinearVelocity().dot(topFacing) + moving->getAngularVelocity().length() * _thingReach : 0;
    std::sort(_nearest.begin(), _nearest.end(),
              [](const auto& one, const auto& other) { return one.first < other.first; });
    if (closing <= LandingSpeed && _nearest.size() > PerManifold) _nearest.resize(PerManifold);

    // Each step afresh, keeping what the solver gave each corner in the last, so that a thing at rest stays still.
    _before.clear();
    for (btPersistentManifold* const manifold : _corners) {
        for (int i = 0; i < manifold->getNumContacts(); ++i) _before.push_back(manifold->getContactPoint(i));
        manifold->clearManifold();
    }
    // The four nearest in one; the rest in the other, which keeps the nearest of them and those that span the most.
    for (size_t i = 0; i < _nearest.size(); ++i) {
        Points points(*_corners[std::min(i / PerManifold, _corners.size() - 1)], first, second, reach, _same);
        const auto& [height, corner] = _nearest[i];
        if (sceneryFirst)
            points.addContactPoint(-topFacing, corner, height);
        else
            points.addContactPoint(topFacing, corner - topFacing * height, height);
    }
    const bool thingFirst = _corners[0]->getBody0() == thing.getCollisionObject();
    const auto onThing = [thingFirst](const btManifoldPoint& point) {
        return thingFirst ? point.m_localPointA : point.m_localPointB;
    };
    for (btPersistentManifold* const manifold : _corners) {
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            btManifoldPoint& point = manifold->getContactPoint(i);
            for (const btManifoldPoint& last : _before) {
                if ((onThing(point) - onThing(last)).length2() > SameCorner) continue;
                point.m_appliedImpulse = last.m_appliedImpulse;
                point.m_appliedImpulseLateral1 = last.m_appliedImpulseLateral1;
                point.m_appliedImpulseLateral2 = last.m_appliedImpulseLateral2;
                point.m_lifeTime = last.m_lifeTime + 1;
            }
        }
    }
}

FaceContacts::~FaceContacts() {
    for (btPersistentManifold* const manifold : _corners) {
        if (manifold) m_dispatcher->releaseManifold(manifold);
    }
}

void FaceContacts::getAllContactManifolds(btManifoldArray& manifolds) {
    btConvexConvexAlgorithm::getAllContactManifolds(manifolds);
    for (btPersistentManifold* const manifold : _corners) {
        if (manifold) manifolds.push_back(manifold);
    }
}

AmongPieces::AmongPieces(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                         const btCollisionObjectWrapper* second, const FaceContacts::Reach& reach)
    : btActivatingCollisionAlgorithm(info, first, second), _reach(reach) {}

AmongPieces::~AmongPieces() {
    for (Piece& piece : _pieces) Forget(piece);
}

void AmongPieces::Forget(Piece& piece) {
    piece.algorithm->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(piece.algorithm);
}

void AmongPieces::processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                                   const btDispatcherInfo& dispatchInfo, btManifoldResult* result) {
    const bool gatheringFirst = first->getCollisionShape()->isCompound();
    const btCollisionObjectWrapper& gathering = gatheringFirst ? *first : *second;
    const btCollisionObjectWrapper& thing = gatheringFirst ? *second : *first;
    const auto& pieces = static_cast<const btCompoundShape&>(*gathering.getCollisionShape());
    const btTransform& at = gathering.getWorldTransform();
    btVector3 low, high;
    thing.getCollisionShape()->getAabb(at.inverse() * thing.getWorldTransform(), low, high);
    const btScalar reach = _reach(*first->getCollisionObject(), *second->getCollisionObject());
    low -= btVector3(reach, reach, reach);
    high += btVector3(reach, reach, reach);

    for (Piece& piece : _pieces) piece.near = false;
    const auto meet = [&](int index) {
        auto found = std::ranges::find(_pieces, index, &Piece::index);
        // The wrapper keeps a reference to it.
        const btTransform pieceAt = at * pieces.getChildTransform(index);
        const btCollisionObjectWrapper piece(&gathering, pieces.getChildShape(index), gathering.getCollisionObject(),
                                             pieceAt, -1, index);
        const btCollisionObjectWrapper& one = gatheringFirst ? piece : thing;
        const btCollisionObjectWrapper& other = gatheringFirst ? thing : piece;
        if (found == _pieces.end()) {
            btCollisionAlgorithm* const algorithm =
                m_dispatcher->findAlgorithm(&one, &other, nullptr, BT_CONTACT_POINT_ALGORITHMS);
            if (!algorithm) return;
            found = _pieces.insert(_pieces.end(), {index, algorithm, false});
        }
        found->near = true;
        const btCollisionObjectWrapper* const kept = gatheringFirst ? result->getBody0Wrap() : result->getBody1Wrap();
        if (gatheringFirst) {
            result->setBody0Wrap(&piece);
            result->setShapeIdentifiersA(-1, index);
        } else {
            result->setBody1Wrap(&piece);
            result->setShapeIdentifiersB(-1, index);
        }
        found->algorithm->processCollision(&one, &other, dispatchInfo, result);
        gatheringFirst ? result->setBody0Wrap(kept) : result->setBody1Wrap(kept);
    };
    if (const btDbvt* const tree = pieces.getDynamicAabbTree()) {
        struct Near : btDbvt::ICollide {
            explicit Near(const decltype(meet)& visit) : visit(visit) {}
            void Process(const btDbvtNode* leaf) override { visit(leaf->dataAsInt); }
            const decltype(meet)& visit;
        } near(meet);
        tree->collideTV(tree->m_root, btDbvtVolume::FromMM(low, high), near);
    } else {
        for (int i = 0; i < pieces.getNumChildShapes(); ++i) {
            btVector3 pieceLow, pieceHigh;
            pieces.getChildShape(i)->getAabb(pieces.getChildTransform(i), pieceLow, pieceHigh);
            if (TestAabbAgainstAabb2(low, high, pieceLow, pieceHigh)) meet(i);
        }
    }
    std::erase_if(_pieces, [this](Piece& piece) {
        if (!piece.near) Forget(piece);
        return !piece.near;
    });
}

void AmongPieces::getAllContactManifolds(btManifoldArray& manifolds) {
    for (const Piece& piece : _pieces) piece.algorithm->getAllContactManifolds(manifolds);
}

}  // namespace engine
