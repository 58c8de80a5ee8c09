#pragma once

#include <btBulletCollisionCommon.h>

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Contacts of a box or a hull with a box or a hull of the scenery. Touching, they are what the library finds: the
/// faces that meet, clipped against each other. Apart, the library finds none, however close the two are and however
/// fast they close, so a thing that falls further in a step than it still has to go ends the step in the ground. Here
/// the same faces are then clipped along the line that parts them, and the points kept at their gap, as far as the
/// manifold reaches: the solver lets that gap close in the step, and no more.
class FaceContacts : public btConvexConvexAlgorithm {
public:
    /// How far apart a body and the scenery keep their points.
    using Reach = std::function<btScalar(const btCollisionObject& first, const btCollisionObject& second)>;

    /// Puts these in the dispatcher's table for each pair of boxes and hulls, and `AmongPieces` for those with a
    /// gathering of pieces. Pairs without a side of the scenery keep the library's algorithms.
    class Makers {
    public:
        Makers(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration, Reach reach);
        ~Makers();

        /// The size of the largest of these, for the library's pool.
        static const int Largest;

    private:
        class Maker;

        btGjkEpaPenetrationDepthSolver _solver;
        Reach _reach;
        std::vector<std::unique_ptr<Maker>> _makers;
    };

    FaceContacts(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                 const btCollisionObjectWrapper* second, btConvexPenetrationDepthSolver& solver);

    ~FaceContacts() override;

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    /// The line along which the two part, from the second to the first, if they are no further apart than that.
    static bool Parting(const btCollisionObjectWrapper& first, const btCollisionObjectWrapper& second,
                        btScalar threshold, btVector3& normal);
    void HoldCorners(const btCollisionObjectWrapper& first, const btCollisionObjectWrapper& second,
                     const btVector3& normal, btScalar threshold);

    bool _ownManifold;
    btScalar _same;
    btScalar _thingReach;
    btVertexArray _clipped, _clipping;
    /// Six of four: all the corners of a box, and enough of a hull's rim.
    std::array<btPersistentManifold*, 6> _corners{};
    std::vector<std::pair<btScalar, btVector3>> _nearest;
    std::vector<btManifoldPoint> _before;
};

/// Contacts of a body with the pieces of a gathering of the scenery that it may reach in the step, each of its own
/// algorithm. The library's keeps a piece only while the bounds of the two overlap, so a thing about to land has no
/// points with the piece that it lands on.
class AmongPieces : public btActivatingCollisionAlgorithm {
public:
    AmongPieces(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                const btCollisionObjectWrapper* second, const FaceContacts::Reach& reach);
    ~AmongPieces() override;

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    struct Piece {
        int index;
        btCollisionAlgorithm* algorithm;
        bool near;
    };

    void Forget(Piece& piece);

    const FaceContacts::Reach& _reach;
    std::vector<Piece> _pieces;
};

}  // namespace engine
