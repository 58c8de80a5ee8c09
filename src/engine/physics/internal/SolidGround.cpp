#include "engine/physics/internal/SolidGround.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/TriangleSet.h"

namespace engine {
namespace {

/// Below this a face is too thin a sheet to be made a solid piece.
constexpr float ThinnestPiece = 0.005f;
/// Where a ray from a face starts below it, so as not to meet the face itself.
constexpr float Clearance = 0.001f;

/// The nearest face that looks down, where what lies above it ends: a face that looks up under another is more of
/// the same ground, such as the road under a pavement.
struct NearestUnderside : btTriangleRaycastCallback {
    NearestUnderside(const btVector3& from, const btVector3& to, const std::vector<Vector3>& positions,
                     const std::vector<int>& indices, Vector3 down)
        : btTriangleRaycastCallback(from, to, 0), positions(positions), indices(indices), down(down) {}

    btScalar reportHit(const btVector3&, btScalar fraction, int, int triangle) override {
        const auto corner = [&](int i) { return positions[indices[3 * triangle + i]]; };
        const Vector3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        if (glm::dot(normal, down) <= 0) return nearest;
        nearest = std::min(nearest, fraction);
        return nearest;
    }

    const std::vector<Vector3>& positions;
    const std::vector<int>& indices;
    /// In the mesh's own axes, unscaled.
    Vector3 down;
    btScalar nearest = 1;
};

/// The triangles whose boxes meet a box, as the tree hands them over.
struct TrianglesWithin : btTriangleCallback {
    void processTriangle(btVector3* corners, int part, int index) override {
        found.push_back({{corners[0], corners[1], corners[2]}, part, index});
    }

    std::vector<std::tuple<std::array<btVector3, 3>, int, int>> found;
};

/// A face that looks up, with the depth of ground below it.
struct GroundFace {
    std::array<Vector3, 3> corners;
    Vector3 normal;
    float depth;
};

/// Whether the polygon turns one way all round, seen from where its normal points; it may run straight on.
bool IsConvex(const std::vector<Vector3>& polygon, Vector3 normal) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector3 &a = polygon[i], &b = polygon[(i + 1) % polygon.size()], &c = polygon[(i + 2) % polygon.size()];
        if (glm::dot(glm::cross(b - a, c - b), normal) < -1e-6f * Length(b - a) * Length(c - b)) return false;
    }
    return true;
}

/// Drops the corners where it runs straight on.
std::vector<Vector3> Cornered(const std::vector<Vector3>& polygon, Vector3 normal) {
    std::vector<Vector3> cornered;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector3 &a = polygon[(i + polygon.size() - 1) % polygon.size()], &b = polygon[i],
                      &c = polygon[(i + 1) % polygon.size()];
        if (glm::dot(glm::cross(b - a, c - b), normal) > 1e-4f * Length(b - a) * Length(c - b)) cornered.push_back(b);
    }
    return cornered;
}

/// The faces joined, where they lie side by side in one plane over the same depth, into convex polygons: between two
/// pieces a thin thing that sinks at their seam is pushed to and fro by their sides, and may stay there.
std::vector<std::pair<std::vector<Vector3>, float>> Merged(const std::vector<GroundFace>& faces) {
    constexpr size_t MostCorners = 16;
    // Corners at the same place to a tenth of a millimetre are one.
    using Key = std::array<int64_t, 3>;
    const auto key = [](Vector3 point) {
        const glm::dvec3 grid = glm::round(glm::dvec3(point) * 1e4);
        return Key{static_cast<int64_t>(grid.x), static_cast<int64_t>(grid.y), static_cast<int64_t>(grid.z)};
    };
    std::vector<std::array<Key, 3>> keys(faces.size());
    // The faces by each of their edges, as they run round them, in the order of the faces.
    using Edge = std::pair<Key, Key>;
    std::vector<std::pair<Edge, size_t>> byEdge;
    byEdge.reserve(3 * faces.size());
    for (size_t f = 0; f < faces.size(); ++f) {
        for (int i = 0; i < 3; ++i) keys[f][i] = key(faces[f].corners[i]);
        for (int i = 0; i < 3; ++i) byEdge.push_back({{keys[f][i], keys[f][(i + 1) % 3]}, f});
    }
    std::ranges::sort(byEdge);
    const auto along = [&](const Key& from, const Key& to) {
        return std::ranges::equal_range(byEdge, Edge{from, to}, {}, &std::pair<Edge, size_t>::first);
    };
    std::vector<bool> taken(faces.size(), false);
    std::vector<std::pair<std::vector<Vector3>, float>> polygons;
    for (size_t first = 0; first < faces.size(); ++first) {
        if (taken[first]) continue;
        taken[first] = true;
        const GroundFace& face = faces[first];
        std::vector<Vector3> polygon(face.corners.begin(), face.corners.end());
        std::vector<Key> polygonKeys(keys[first].begin(), keys[first].end());
        for (bool grown = true; grown && polygon.size() < MostCorners;) {
            grown = false;
            for (size_t i = 0; i < polygon.size() && !grown; ++i) {
                const size_t j = (i + 1) % polygon.size();
                const Vector3 a = polygon[i];
                for (const auto& [edge, other] : along(polygonKeys[j], polygonKeys[i])) {
                    const GroundFace& next = faces[other];
                    if (taken[other] || glm::dot(next.normal, face.normal) < 1 - 1e-6f ||
                        std::abs(next.depth - face.depth) > 0.001f)
                        continue;
                    size_t apex = 0;
                    for (size_t k = 0; k < 3; ++k) {
                        if (keys[other][k] != polygonKeys[i] && keys[other][k] != polygonKeys[j]) apex = k;
                    }
                    if (std::abs(glm::dot(next.corners[apex] - a, face.normal)) > 0.001f) continue;
                    std::vector<Vector3> larger = polygon;
                    larger.insert(larger.begin() + static_cast<std::ptrdiff_t>(i) + 1, next.corners[apex]);
                    if (!IsConvex(larger, face.normal)) continue;
                    polygon = std::move(larger);
                    polygonKeys.insert(polygonKeys.begin() + static_cast<std::ptrdiff_t>(i) + 1, keys[other][apex]);
                    taken[other] = grown = true;
                    break;
                }
            }
        }
        polygons.emplace_back(Cornered(polygon, face.normal), face.depth);
    }
    return polygons;
}

}  // namespace

struct SolidGround::Square {
    /// Where each of its triangles starts among the mesh's indices.
    std::vector<int> triangles;
    /// What its triangles and the solid under them take, which may reach out of the square.
    btVector3 low{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
    btVector3 high{-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};

    std::vector<std::unique_ptr<btConvexHullShape>> pieces;
    std::unique_ptr<btCompoundShape> gathering;
    std::vector<int> leftOverIndices;
    std::unique_ptr<btTriangleIndexVertexArray> leftOver;
    std::unique_ptr<btBvhTriangleMeshShape> leftOverTree;
    std::unique_ptr<btScaledBvhTriangleMeshShape> leftOverShape;
};

SolidGround::SolidGround(std::shared_ptr<TriangleSet> triangles, Vector3 scale, Vector3 down)
    : _triangles(std::move(triangles)),
      _scale(scale),
      _down(down),
      _whole(_triangles->MakeExactShape(scale)),
      _low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT),
      _high(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT) {
    const std::vector<Vector3>& positions = _triangles->_positions;
    const std::vector<int>& indices = _triangles->_indices;
    std::map<std::pair<int, int>, Square*> squares;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vector3 middle(0);
        btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
        for (size_t k = 0; k < 3; ++k) {
            const Vector3 corner = positions[indices[i + k]] * scale;
            middle += corner / 3.0f;
            for (const Vector3& point : {corner, corner + down * Depth}) {
                low.setMin(ToBullet(point));
                high.setMax(ToBullet(point));
            }
        }
        Square*& square = squares[{static_cast<int>(std::floor(middle.x / Gathered)),
                                   static_cast<int>(std::floor(middle.z / Gathered))}];
        if (!square) square = _unmade.emplace_back(_squares.emplace_back(std::make_unique<Square>()).get());
        square->triangles.push_back(static_cast<int>(i));
        square->low.setMin(low);
        square->high.setMax(high);
        _low.setMin(low);
        _high.setMax(high);
    }
}

SolidGround::~SolidGround() = default;

bool SolidGround::IsAngular(const btCollisionObject& object) {
    return object.getCollisionShape()->isPolyhedral() || object.getCollisionShape()->isCompound();
}

bool SolidGround::Meet(const btCollisionObject& object, const btCollisionObject& other) {
    const auto fits = [&](const btCollisionObject& ground, const btCollisionObject& body) {
        return Of(ground) == MetBy::All || (Of(ground) == MetBy::Angular) == IsAngular(body);
    };
    return fits(object, other) && fits(other, object);
}

void SolidGround::MakeWithin(const btVector3& low, const btVector3& high,
                             const std::function<void(btCollisionShape&)>& made) {
    if (!TestAabbAgainstAabb2(low, high, _low, _high)) return;
    std::erase_if(_unmade, [&](Square* square) {
        if (!TestAabbAgainstAabb2(low, high, square->low, square->high)) return false;
        Make(*square);
        if (square->gathering) made(*square->gathering);
        if (square->leftOverShape) made(*square->leftOverShape);
        return true;
    });
}

void SolidGround::Make(Square& square) const {
    const std::vector<Vector3>& positions = _triangles->_positions;
    const std::vector<int>& indices = _triangles->_indices;
    std::vector<GroundFace> faces;
    for (const int i : square.triangles) {
        const std::array<Vector3, 3> corners = {positions[indices[i]] * _scale, positions[indices[i + 1]] * _scale,
                                                positions[indices[i + 2]] * _scale};
        const Vector3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        const float depth =
            glm::dot(normal, -_down) >= LooksUp * Length(normal) && Length(normal) > 0 ? SolidBelow(corners) : 0;
        if (depth >= ThinnestPiece) {
            faces.push_back({corners, Normalized(normal), depth});
        } else {
            square.leftOverIndices.insert(square.leftOverIndices.end(), {indices[i], indices[i + 1], indices[i + 2]});
        }
    }
    if (!faces.empty()) {
        square.gathering = std::make_unique<btCompoundShape>();
        for (const auto& [polygon, depth] : Merged(faces)) {
            square.gathering->addChildShape(btTransform::getIdentity(),
                                            square.pieces.emplace_back(Piece(polygon, _down, depth)).get());
        }
    }
    if (square.leftOverIndices.empty()) return;
    square.leftOver = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(square.leftOverIndices.size() / 3), square.leftOverIndices.data(), 3 * sizeof(int),
        static_cast<int>(positions.size()), const_cast<float*>(&positions.front().x), sizeof(Vector3));
    square.leftOverTree = std::make_unique<btBvhTriangleMeshShape>(square.leftOver.get(), true);
    square.leftOverShape = std::make_unique<btScaledBvhTriangleMeshShape>(square.leftOverTree.get(), ToBullet(_scale));
}

float SolidGround::SolidBelow(const std::array<Vector3, 3>& corners) const {
    // Looked for from within the face, since the faces that share its edges may fold away under them.
    constexpr float Within = 0.2f;
    const Vector3 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
    std::array<Vector3, 4> starts = {corners[0], corners[1], corners[2], middle};
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (Vector3& start : starts) {
        start = Lerp(start, middle, Within);
        for (const float below : {Clearance, Depth}) {
            low.setMin(ToBullet((start + _down * below) / _scale));
            high.setMax(ToBullet((start + _down * below) / _scale));
        }
    }
    // The triangles that the rays may meet, found in the tree once for all of them.
    TrianglesWithin near;
    _triangles->_tree.processAllTriangles(&near, low, high);
    float depth = Depth;
    for (const Vector3& from : starts) {
        const btVector3 meshFrom = ToBullet((from + _down * Clearance) / _scale);
        const btVector3 meshTo = ToBullet((from + _down * depth) / _scale);
        NearestUnderside below(meshFrom, meshTo, _triangles->_positions, _triangles->_indices, _down / _scale);
        for (auto& [triangle, part, index] : near.found) below.processTriangle(triangle.data(), part, index);
        depth = Clearance + below.nearest * (depth - Clearance);
    }
    return depth;
}

std::unique_ptr<btConvexHullShape> SolidGround::Piece(const std::vector<Vector3>& top, Vector3 down, float depth) {
    // Its faces are known, so they are given rather than found from its corners, which takes a hundred times as long.
    const int count = static_cast<int>(top.size());
    btConvexPolyhedron faces;
    Vector3 middle(0);
    for (const Vector3& corner : top) faces.m_vertices.push_back(ToBullet(corner)), middle += corner / float(count);
    for (const Vector3& corner : top) faces.m_vertices.push_back(ToBullet(corner + down * depth));
    middle += down * (depth / 2);
    const auto addFace = [&](const std::vector<int>& around) {
        btFace& face = faces.m_faces.expand();
        const auto at = [&](size_t i) { return FromBullet(faces.m_vertices[around[i]]); };
        Vector3 normal(0);
        for (size_t i = 1; i + 1 < around.size(); ++i) normal += glm::cross(at(i) - at(0), at(i + 1) - at(0));
        normal = Normalized(normal);
        const bool inward = glm::dot(normal, at(0) - middle) < 0;
        if (inward) normal = -normal;
        for (size_t i = 0; i < around.size(); ++i) face.m_indices.push_back(around[inward ? around.size() - 1 - i : i]);
        face.m_plane[0] = normal.x, face.m_plane[1] = normal.y, face.m_plane[2] = normal.z;
        face.m_plane[3] = -glm::dot(normal, at(0));
    };
    std::vector<int> upper, lower;
    for (int i = 0; i < count; ++i) upper.push_back(i), lower.push_back(count + i);
    addFace(upper);
    addFace(lower);
    for (int i = 0; i < count; ++i) addFace({i, (i + 1) % count, (i + 1) % count + count, i + count});
    // What the library would work out from the faces. The box held inside it is left empty: only a quick
    // rejection of some axes, which the library's search for the largest box takes most of the time to find.
    for (int i = 0; i < count; ++i) faces.m_uniqueEdges.push_back(ToBullet(Normalized(top[(i + 1) % count] - top[i])));
    faces.m_uniqueEdges.push_back(ToBullet(down));
    faces.m_localCenter = ToBullet(middle);
    faces.m_extents = btVector3(0, 0, 0);
    faces.m_radius = depth / 2;
    for (int i = 0; i < faces.m_faces.size(); ++i) {
        const btFace& face = faces.m_faces[i];
        const btScalar distance =
            -(btVector3(face.m_plane[0], face.m_plane[1], face.m_plane[2]).dot(faces.m_localCenter) + face.m_plane[3]);
        faces.m_radius = std::min(faces.m_radius, distance);
    }

    auto piece =
        std::make_unique<btConvexHullShape>(&faces.m_vertices[0].x(), faces.m_vertices.size(), sizeof(btVector3));
    // Where they are: a margin would hold what rests on it that far above them.
    piece->setMargin(0);
    piece->setPolyhedralFeatures(faces);
    return piece;
}

}  // namespace engine
