#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Texture;

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

/// What an element looks like, in its own space: three vertices for each triangle.
struct UiMesh {
    std::vector<UiVertex> vertices;
    /// None draws plain colour.
    Ref<Texture> texture;
    /// The texture holds glyph coverage, and the mesh is laid out on whole pixels from its origin.
    bool isText = false;

    /// Six vertices.
    void AddQuad(const Rect& rect, const Rect& uv, Color color);
};

/// Keeps what lies on the side of the line through `point` that `inward` points to.
void ClipTriangles(std::vector<UiVertex>& vertices, Vector2 point, Vector2 inward);
void ClipTriangles(std::vector<UiVertex>& vertices, const Rect& rect);
Rect BoundsOf(std::span<const UiVertex> vertices);

bool Overlap(const Rect& a, const Rect& b);
Rect Intersection(const Rect& a, const Rect& b);
/// The largest rectangle of that shape in the middle of `rect`.
Rect FitInside(const Rect& rect, Vector2 shape);

/// A mapping of the plane that keeps lines parallel.
struct Affine {
    Vector2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    /// What the matrix does to points with z = 0, seen along z.
    static Affine Flatten(const Matrix4& matrix) { return {matrix[0], matrix[1], matrix[3]}; }
    /// From the object's plane to its parent's.
    static Affine OfLocalPose(const SceneObject& object);
    static Affine ScaleAbout(Vector2 point, float scale) { return {{scale, 0}, {0, scale}, point * (1 - scale)}; }

    Vector2 operator()(Vector2 point) const { return origin + Direction(point); }
    /// The bounds of the mapped corners.
    Rect operator()(const Rect& rect) const;
    Vector2 Direction(Vector2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// Applies `first`, then this.
    Affine operator*(const Affine& first) const;
    /// A mapping that flattens the plane has none: all its points go to infinity.
    Affine Inverse() const;
    bool operator==(const Affine&) const = default;
};

}  // namespace engine
