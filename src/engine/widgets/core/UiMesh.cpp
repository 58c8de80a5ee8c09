/*
 * Supplies the triangle lists, rectangle sums and plane mappings that faces and hit tests are
 * built on. Clipping to a rectangle is a chain of cuts along single lines, each of which rewrites
 * the vertex list in whole triangles.
 */
#include "engine/widgets/core/UiMesh.h"

#include <array>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

void UiMesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
    constexpr std::array<Vector2, 6> Corners{{{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}}};
    for (const Vector2& corner : Corners) {
        vertices.push_back({rect.Min() + rect.Size() * corner, uv.Min() + uv.Size() * corner, color});
    }
}

void ClipTriangles(std::vector<UiVertex>& vertices, Vector2 point, Vector2 inward) {
    std::vector<UiVertex> kept;
    kept.reserve(vertices.size());
    for (size_t first = 0; first + 2 < vertices.size(); first += 3) {
        // A line leaves at most four corners of a triangle: two that are inside and two crossings.
        std::array<UiVertex, 4> polygon;
        size_t count = 0;
        for (size_t i = 0; i < 3; ++i) {
            const UiVertex& from = vertices[first + i];
            const UiVertex& to = vertices[first + (i + 1) % 3];
            const float fromInside = Dot(from.position - point, inward);
            const float toInside = Dot(to.position - point, inward);
            if (fromInside > 0) polygon[count++] = from;
            if ((fromInside > 0) != (toInside > 0)) {
                // Distances of 3 and -1 put the crossing at 0.75 of the way. The signs differ
                // here, so the divisor is not zero.
                polygon[count++] = Between(from, to, fromInside / (fromInside - toInside));
            }
        }
        // Fans out from the first corner: four corners give two triangles, fewer than three give
        // none.
        for (size_t i = 2; i < count; ++i) kept.insert(kept.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }
    vertices = std::move(kept);
}

void ClipTriangles(std::vector<UiVertex>& vertices, const Rect& rect) {
    const Rect bounds = BoundsOf(vertices);
    if (!Overlap(bounds, rect)) return vertices.clear();
    // Only the sides that the mesh crosses are cut, so one that fits inside is left as it is.
    if (bounds.x < rect.x) ClipTriangles(vertices, rect.Min(), {1, 0});
    if (bounds.y < rect.y) ClipTriangles(vertices, rect.Min(), {0, 1});
    if (bounds.Max().x > rect.Max().x) ClipTriangles(vertices, rect.Max(), {-1, 0});
    if (bounds.Max().y > rect.Max().y) ClipTriangles(vertices, rect.Max(), {0, -1});
}

Rect BoundsOf(std::span<const UiVertex> vertices) {
    if (vertices.empty()) return {};
    Vector2 min = vertices.front().position, max = min;
    for (const UiVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromCorners(min, max);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    // Rectangles that lie apart give an empty one, not a negative size: 0 to 10 and 20 to 30 give
    // 20 to 20.
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Rect FitInside(const Rect& rect, Vector2 shape) {
    // A 200 by 100 shape in a 100 by 100 rectangle scales by 0.5 and becomes 100 by 50. Neither
    // side of the shape may be zero.
    const Vector2 half = shape * std::min(rect.width / shape.x, rect.height / shape.y) / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

Affine Affine::OfLocalPose(const SceneObject& object) {
    return Flatten(ComposeMatrix(object.LocalPosition(), object.LocalRotation(), object.LocalScale()));
}

Rect Affine::operator()(const Rect& rect) const {
    const Vector2 center = (*this)(rect.Center());
    // Absolute axes give the bounds of a turned rectangle: 40 by 20 after a quarter turn has
    // halves of 10 and 20.
    const Vector2 half = (glm::abs(xAxis) * rect.width + glm::abs(yAxis) * rect.height) / 2.0f;
    return Rect::FromCorners(center - half, center + half);
}

Affine Affine::operator*(const Affine& first) const {
    // Axes are directions and must not pick up this mapping's origin; only the origin is mapped as
    // a point.
    return {Direction(first.xAxis), Direction(first.yAxis), (*this)(first.origin)};
}

Affine Affine::Inverse() const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {{0, 0}, {0, 0}, Vector2(Infinity)};
    Affine inverse{Vector2(yAxis.y, -xAxis.y) / area, Vector2(-yAxis.x, xAxis.x) / area};
    // Chosen so that the mapping's own origin goes back to zero; it needs the inverse axes set
    // first.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace engine
