#pragma once

#include <btBulletCollisionCommon.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class TriangleSet;

/// A scenery mesh as boxes and hulls meet it. Each face that looks up is the top of a solid piece that reaches down
/// to the underside of what it tops, and at most `Depth`; the other faces stay triangles. A triangle has no
/// thickness: a thin thing that lands on one and sinks past half its own thickness in a step is pushed out through
/// its underside, and nothing that the library offers for a triangle stops that. A piece with volume pushes it back
/// up. Balls and capsules meet the triangles as they are: they touch a triangle at one point, which holds them, and at
/// the seam of two pieces they would catch on the side of the next one.
///
/// The pieces are made a square at a time, when something angular first comes near: a city has a hundred squares,
/// and what falls in a mission lands on a few of them.
class SolidGround {
public:
    /// What a Bullet object is met by, kept in its user index; the library's -1 for all of them.
    enum class MetBy { All = -1, Angular = 1, Round = 2 };
    static MetBy Of(const btCollisionObject& object) { return static_cast<MetBy>(object.getUserIndex()); }
    /// Whether the two are to meet, as far as their forms go.
    static bool Meet(const btCollisionObject& object, const btCollisionObject& other);
    /// Whether it meets the pieces rather than the triangles.
    static bool IsAngular(const btCollisionObject& object);

    /// Deeper than anything sinks in a step, and shallow enough that a thin shelf with nothing under it keeps its
    /// room below.
    static constexpr float Depth = 0.25f;
    /// The least upward share of a face's normal that makes it ground.
    static constexpr float LooksUp = 0.5f;
    /// The side of a square, each made as one object of the library's: it walks every object in every step, and a
    /// city has thousands of pieces.
    static constexpr float Gathered = 32;

    /// The mesh at that scale; `down` is the world's down in the mesh's own axes.
    SolidGround(std::shared_ptr<TriangleSet> triangles, Vector3 scale, Vector3 down);
    ~SolidGround();

    /// All the triangles, for round bodies.
    btCollisionShape& Whole() const { return *_whole; }
    bool AllMade() const { return _unmade.empty(); }
    /// Makes each square not yet made whose room the box meets, given in the mesh's own axes, and hands over its
    /// shapes for angular bodies: the pieces gathered, and the triangles left over.
    void MakeWithin(const btVector3& low, const btVector3& high, const std::function<void(btCollisionShape&)>& made);

private:
    struct Square;

    void Make(Square& square) const;
    float SolidBelow(const std::array<Vector3, 3>& corners) const;
    /// A solid piece under a convex polygon, as deep as given.
    static std::unique_ptr<btConvexHullShape> Piece(const std::vector<Vector3>& top, Vector3 down, float depth);

    std::shared_ptr<TriangleSet> _triangles;
    Vector3 _scale;
    Vector3 _down;
    std::unique_ptr<btCollisionShape> _whole;
    std::vector<std::unique_ptr<Square>> _squares;
    /// Of the squares, those not yet made, and the room that all of them take.
    std::vector<Square*> _unmade;
    btVector3 _low, _high;
};

}  // namespace engine
