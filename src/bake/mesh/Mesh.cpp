/*
 * Builds and edits indexed triangle meshes: adds flat faces, joins meshes, transforms and paints
 * them, and recomputes smooth normals. Every three indices make a triangle whose corner order
 * tells its front from its back, so mirroring and flipping reverse that order along with the
 * normals. AddFace gives each face its own vertices, and Smooth later merges the ones that agree.
 */
#include "bake/mesh/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <map>

namespace bake {

namespace {

// Swapping the last two corners turns (0, 1, 2) into (0, 2, 1); the first corner stays in place.
void ReverseWinding(std::vector<uint32_t>& indices) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

std::array<int, 3> WeldCell(glm::vec3 position) {
    constexpr float CellsPerUnit = 8192.0f;
    const glm::ivec3 cell(glm::round(position * CellsPerUnit));
    return {cell.x, cell.y, cell.z};
}

// Position is left out because candidates already share a cell. Any other difference, such as a
// seam in uv or colour, keeps the vertices apart.
bool CanWeld(const Vertex& a, const Vertex& b) {
    return a.normal == b.normal && a.uv == b.uv && a.color == b.color && a.joints == b.joints && a.weights == b.weights;
}

glm::vec3 UnitOrZero(glm::vec3 vector) {
    const float length = glm::length(vector);
    return length > 0.0f ? vector / length : vector;
}

/// A face's normal as seen from one of its corners, with the angle there as its weight.
struct CornerNormal {
    glm::vec3 direction;
    float angle;
};

// `corner - corner % 3` is the triangle's first index, and the steps wrap within it: for corner 7,
// steps 0, 1 and 2 read indices 7, 8 and 6.
CornerNormal NormalAtCorner(const Mesh& mesh, size_t corner) {
    const auto at = [&](size_t step) {
        return mesh.vertices[mesh.indices[corner - corner % 3 + (corner + step) % 3]].position;
    };
    const glm::vec3 next = UnitOrZero(at(1) - at(0));
    const glm::vec3 previous = UnitOrZero(at(2) - at(0));
    // Rounding can push the dot product just past 1, where acos would give NaN.
    return {UnitOrZero(glm::cross(next, previous)), std::acos(std::clamp(glm::dot(next, previous), -1.0f, 1.0f))};
}

}  // namespace

void Mesh::AddFace(std::span<const glm::vec3> corners, glm::vec4 color) {
    constexpr float LeastArea = 1e-10f;
    glm::vec3 area(0.0f);
    // The sum over the fan points along the face's normal with twice its area as length, so one
    // thin triangle does not spoil the direction. Fewer than three corners leave it zero, and
    // nothing is added.
    for (size_t i = 2; i < corners.size(); ++i)
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    if (glm::length(area) < LeastArea) return;

    const auto first = static_cast<uint32_t>(vertices.size());
    for (const glm::vec3& corner : corners)
        vertices.push_back({.position = corner, .normal = glm::normalize(area), .color = color});
    for (uint32_t i = 2; i < corners.size(); ++i) {
        // A quad becomes (0, 1, 2) and (0, 2, 3), which suits convex faces. Slivers get no
        // triangle, but their corners keep their vertices.
        if (glm::length(glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0])) >= LeastArea)
            indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}

void Mesh::Append(const Mesh& other) {
    // Taken before the insert, since the other mesh's indices count from where its vertices will
    // start.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices) indices.push_back(first + index);
}

Mesh& Mesh::Transform(const glm::mat4& matrix) {
    // The inverse transpose keeps normals perpendicular under uneven scaling: factors (2, 1, 1)
    // scale normals by (0.5, 1, 1).
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = glm::vec3(matrix * glm::vec4(vertex.position, 1.0f));
        vertex.normal = UnitOrZero(forNormals * vertex.normal);
    }
    // A negative determinant means a mirroring, which would otherwise turn every triangle inside
    // out.
    if (glm::determinant(glm::mat3(matrix)) < 0.0f) ReverseWinding(indices);
    return *this;
}

Mesh& Mesh::Move(glm::vec3 offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

Mesh& Mesh::Scale(glm::vec3 factors) {
    return Transform(glm::scale(glm::mat4(1.0f), factors));
}

Mesh& Mesh::Rotate(glm::vec3 degrees) {
    return Transform(RotationMatrix(degrees));
}

Mesh& Mesh::Paint(glm::vec4 color) {
    for (Vertex& vertex : vertices) vertex.color = color;
    return *this;
}

Mesh& Mesh::Flip() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    ReverseWinding(indices);
    return *this;
}

// The first pass gathers the face normals at each welded position; it must finish before the
// second, which sums for each corner those within the crease angle of its own face. Only vertices
// that an index refers to reach the result.
Mesh& Mesh::Smooth(float creaseDegrees) {
    struct Point {
        std::vector<CornerNormal> normals;
        // These are indices into the new mesh, not into the old one.
        std::vector<uint32_t> welded;
    };
    std::map<std::array<int, 3>, Point> points;
    for (size_t corner = 0; corner < indices.size(); ++corner)
        points[WeldCell(vertices[indices[corner]].position)].normals.push_back(NormalAtCorner(*this, corner));

    // The small slack lets rounding errors pass, so that coplanar faces still join at a crease of
    // 0 degrees.
    const float leastAlignment = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
    Mesh smoothed;
    for (size_t corner = 0; corner < indices.size(); ++corner) {
        Vertex vertex = vertices[indices[corner]];
        Point& point = points[WeldCell(vertex.position)];
        const glm::vec3 own = NormalAtCorner(*this, corner).direction;
        glm::vec3 sum(0.0f);
        for (const CornerNormal& other : point.normals) {
            // Weighting by angle makes the result independent of how a face is split: two
            // triangles with 45 degrees each count as much as one square corner of 90.
            if (glm::dot(own, other.direction) >= leastAlignment) sum += other.direction * other.angle;
        }
        // Where the normals cancel out or none qualifies, the vertex keeps the normal it had.
        if (sum != glm::vec3(0.0f)) vertex.normal = UnitOrZero(sum);

        const auto same = std::ranges::find_if(
            point.welded, [&](uint32_t index) { return CanWeld(smoothed.vertices[index], vertex); });
        if (same != point.welded.end()) {
            smoothed.indices.push_back(*same);
            continue;
        }
        point.welded.push_back(static_cast<uint32_t>(smoothed.vertices.size()));
        smoothed.indices.push_back(point.welded.back());
        smoothed.vertices.push_back(vertex);
    }
    return *this = std::move(smoothed);
}

glm::mat4 RotationMatrix(glm::vec3 eulerDegrees) {
    const glm::vec3 angles = glm::radians(eulerDegrees);
    const glm::mat4 yawed = glm::rotate(glm::mat4(1.0f), angles.y, {0.0f, 1.0f, 0.0f});
    // The rightmost factor acts first on a vector, so it turns about z, then x, then y.
    return glm::rotate(glm::rotate(yawed, angles.x, {1.0f, 0.0f, 0.0f}), angles.z, {0.0f, 0.0f, 1.0f});
}

}  // namespace bake
