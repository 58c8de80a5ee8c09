#pragma once

#include <btBulletCollisionCommon.h>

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
class SolidGround {
public:
    /// What a Bullet object is met by, kept in its user index; the library's -1 for all of them.
    enum class MetBy { All = -1, Angular = 1, Round = 2 };
    static MetBy Of(const btCollisionObject& object) { return static_cast<MetBy>(object.getUserIndex()); }
    /// Whether the two are to meet, as far as their forms go.
    static bool Meet(const btCollisionObject& object, const btCollisionObject& other);

    /// Deeper than anything sinks in a step, and shallow enough that a thin shelf with nothing under it keeps its
    /// room below.
    static constexpr float Depth = 0.25f;
    /// The least upward share of a face's normal that makes it ground.
    static constexpr float LooksUp = 0.5f;
    /// The pieces are gathered in squares of this side, each one object of the library's: it walks every object in
    /// every step, and a city has thousands of pieces.
    static constexpr float Gathered = 32;

    /// The mesh at that scale; `down` is the world's down in the mesh's own axes.
    SolidGround(TriangleSet& triangles, Vector3 scale, Vector3 down);

    /// The gathered pieces and the triangles left over, for angular bodies; all the triangles, for round ones.
    std::vector<std::pair<btCollisionShape*, MetBy>> Shapes() const;

private:
    float SolidBelow(TriangleSet& triangles, const std::array<Vector3, 3>& corners, Vector3 scale, Vector3 down) const;
    void AddPiece(const std::vector<Vector3>& top, Vector3 down, float depth);
    void Gather();

    std::vector<std::unique_ptr<btConvexHullShape>> _pieces;
    std::vector<std::unique_ptr<btCompoundShape>> _gatherings;
    std::vector<int> _leftOverIndices;
    std::unique_ptr<btTriangleIndexVertexArray> _leftOver;
    std::unique_ptr<btBvhTriangleMeshShape> _leftOverTree;
    std::unique_ptr<btScaledBvhTriangleMeshShape> _leftOverShape;
    std::unique_ptr<btCollisionShape> _whole;
};

}  // namespace engine
