#pragma once

#include "bake/mesh/Mesh.h"

/// White, flat-shaded solids to paint, place and smooth. Closed ones face outwards however their outline winds.
namespace bake::shapes {

using Ring = std::vector<glm::vec3>;

/// Centred on the origin, with its edges cut back by `bevel`.
Mesh Box(glm::vec3 size, float bevel = 0.0f);

/// A skin over rings with equally many corners each, closed by two caps unless `capped` is false.
Mesh Loft(std::span<const Ring> rings, bool capped = true);

/// A profile of (radius, y) points turned about the y axis.
Mesh Lathe(std::span<const glm::vec2> profile, int sides);

/// An outline in x and y, which may be concave, drawn out along z from -depth / 2 to depth / 2.
Mesh Extrusion(std::span<const glm::vec2> outline, float depth, float bevel = 0.0f);

/// A round bar along a path, tapering from one radius to the other.
Mesh Tube(std::span<const glm::vec3> path, float startRadius, float endRadius, int sides, bool capped = true);

/// A ball of radius 1 with 20 faces, times four for each subdivision.
Mesh Sphere(int subdivisions);

/// A flat face that may be concave. It faces the side from which its corners run clockwise.
Mesh Polygon(std::span<const glm::vec3> corners);

}  // namespace bake::shapes
