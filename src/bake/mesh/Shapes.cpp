/*
 * Most shapes here are made of rings of corners: Box, Lathe, Extrusion and Tube each work out a
 * list of rings and hand it to Loft. Loft joins neighbouring rings with quads, closes the ends
 * through Polygon and turns the result round if it came out inside out, so a ring's winding does
 * not matter, only that corners match up by index. Polygon cuts an outline into triangles by
 * clipping ears. Sphere works without rings and splits a twenty-faced solid.
 */
#include "bake/mesh/Shapes.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace bake::shapes {

namespace {

using Triangle = std::array<glm::vec3, 3>;

// Sums a fan of cross products from the first corner, which gives a vector along the normal, twice
// the area long. In a concave outline the fan triangles that fall outside count negatively and
// cancel out.
glm::vec3 AreaVector(std::span<const glm::vec3> corners) {
    glm::vec3 area(0.0f);
    for (size_t i = 2; i < corners.size(); ++i)
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return area;
}

// Six times the volume of a closed mesh, positive when its faces point outwards. Loft needs only
// the sign.
float SignedVolume(const Mesh& mesh) {
    float volume = 0.0f;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](size_t k) {
            return mesh.vertices[mesh.indices[i + k]].position - mesh.vertices[0].position;
        };
        volume += glm::dot(at(0), glm::cross(at(1), at(2)));
    }
    return volume;
}

// The tip must not be reflex, and no other corner may lie in or on the triangle. Corners are
// compared by position, so a repeat of one of the ear's own corners does not block it.
bool IsEar(const Triangle& ear, const Ring& ring, glm::vec3 normal) {
    const auto side = [&](size_t edge, glm::vec3 point) {
        return glm::dot(glm::cross(ear[(edge + 1) % 3] - ear[edge], point - ear[edge]), normal);
    };
    return side(0, ear[2]) >= 0.0f && std::ranges::none_of(ring, [&](glm::vec3 point) {
               return std::ranges::find(ear, point) == ear.end() && side(0, point) >= 0.0f && side(1, point) >= 0.0f &&
                      side(2, point) >= 0.0f;
           });
}

/// The outline moved inwards by `distance`, at depth z.
Ring InsetRing(std::span<const glm::vec2> outline, float distance, float z) {
    Ring ring;
    for (const glm::vec2& point : outline) ring.emplace_back(point, z);
    if (distance == 0.0f) return ring;
    // The normal follows the outline's winding, so the cross products below point inwards
    // whichever way it runs.
    const glm::vec3 normal = glm::normalize(AreaVector(ring));
    Ring inset;
    for (size_t i = 0; i < ring.size(); ++i) {
        constexpr float BluntestMitre = 0.4f;
        const glm::vec3 before =
            glm::cross(normal, glm::normalize(ring[i] - ring[(i + ring.size() - 1) % ring.size()]));
        const glm::vec3 after = glm::cross(normal, glm::normalize(ring[(i + 1) % ring.size()] - ring[i]));
        // At a right angle the dot product is 0 and the corner moves by `distance` along both edge
        // normals. The floor of 0.4 keeps a very sharp corner from shooting far inwards.
        inset.push_back(ring[i] +
                        (before + after) * distance / std::max(1.0f + glm::dot(before, after), BluntestMitre));
    }
    return inset;
}

/// Corners are offset by half a step, so that four sides give a square that lies along the axes.
Ring CircleRing(glm::vec3 centre, glm::vec3 across, glm::vec3 along, int sides) {
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        const float angle = glm::two_pi<float>() * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
        ring.push_back(centre + across * std::cos(angle) + along * std::sin(angle));
    }
    return ring;
}

// The corners must have unit length: only then does normalizing their sum give the point halfway
// along the arc.
void AddSphereFace(Mesh& mesh, const Triangle& face, int subdivisions) {
    if (subdivisions == 0) return mesh.AddFace(face);
    const auto [a, b, c] = face;
    const glm::vec3 ab = glm::normalize(a + b);
    const glm::vec3 bc = glm::normalize(b + c);
    const glm::vec3 ca = glm::normalize(c + a);
    for (const Triangle& quarter :
         {Triangle{a, ab, ca}, Triangle{b, bc, ab}, Triangle{c, ca, bc}, Triangle{ab, bc, ca}})
        AddSphereFace(mesh, quarter, subdivisions - 1);
}

}  // namespace

Mesh Box(glm::vec3 size, float bevel) {
    const glm::vec3 half = size * 0.5f;
    const auto ring = [&](float inset, float z) {
        const float x = half.x - inset;
        const float y = half.y - inset;
        // In the end rings `inset` equals `bevel`, so the cut is 0 and the eight corners coincide
        // in pairs. A size of 2 with a bevel of 0.25 puts them at 0.75, while the middle rings run
        // from 0.75 to 1. Loft still gets eight corners per ring.
        const float cut = bevel - inset;
        if (bevel == 0.0f) return Ring{{-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}};
        return Ring{{-x, cut - y, z}, {cut - x, -y, z}, {x - cut, -y, z}, {x, cut - y, z},
                    {x, y - cut, z},  {x - cut, y, z},  {cut - x, y, z},  {-x, y - cut, z}};
    };
    if (bevel == 0.0f) return Loft(std::array{ring(0.0f, -half.z), ring(0.0f, half.z)});
    return Loft(
        std::array{ring(bevel, -half.z), ring(0.0f, bevel - half.z), ring(0.0f, half.z - bevel), ring(bevel, half.z)});
}

Mesh Loft(std::span<const Ring> rings, bool capped) {
    if (rings.size() < 2 ||
        std::ranges::any_of(rings, [&](const Ring& ring) { return ring.size() != rings[0].size(); }))
        throw std::invalid_argument("a loft needs two or more rings with equally many corners");

    Mesh skin;
    for (size_t r = 1; r < rings.size(); ++r) {
        for (size_t i = 0; i < rings[r].size(); ++i) {
            const size_t next = (i + 1) % rings[r].size();
            skin.AddFace(std::array{rings[r - 1][i], rings[r - 1][next], rings[r][next], rings[r][i]});
        }
    }
    // Both caps are built even for an open skin, because the sign of the volume is only meaningful
    // on a closed mesh. The first is flipped since it shares its edge direction with the walls.
    Mesh solid = skin;
    solid.Append(Polygon(rings.front()).Flip());
    solid.Append(Polygon(rings.back()));

    const bool insideOut = SignedVolume(solid) < 0.0f;
    Mesh& result = capped ? solid : skin;
    return insideOut ? result.Flip() : result;
}

Mesh Lathe(std::span<const glm::vec2> profile, int sides) {
    std::vector<Ring> rings;
    for (const glm::vec2& point : profile)
        rings.push_back(CircleRing({0.0f, point.y, 0.0f}, {point.x, 0.0f, 0.0f}, {0.0f, 0.0f, point.x}, sides));
    return Loft(rings, false);
}

Mesh Extrusion(std::span<const glm::vec2> outline, float depth, float bevel) {
    const float half = depth * 0.5f;
    if (bevel == 0.0f) return Loft(std::array{InsetRing(outline, 0.0f, -half), InsetRing(outline, 0.0f, half)});
    return Loft(std::array{InsetRing(outline, bevel, -half), InsetRing(outline, 0.0f, bevel - half),
                           InsetRing(outline, 0.0f, half - bevel), InsetRing(outline, bevel, half)});
}

Mesh Tube(std::span<const glm::vec3> path, float startRadius, float endRadius, int sides, bool capped) {
    std::vector<Ring> rings;
    glm::vec3 across(0.0f);
    glm::vec3 lastHeading(0.0f);
    for (size_t i = 0; i < path.size(); ++i) {
        const glm::vec3 heading = glm::normalize(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
        if (i == 0) across = std::abs(heading.y) < 0.99f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
        // Carrying the last ring's axis along keeps the tube from twisting.
        const float lean = glm::dot(across, heading);
        // Takes out the part of the axis that lies along the new heading. If the path turns
        // straight onto the axis, nothing would be left, so the axis is turned with the path
        // instead: going from z to y with the axis at y gives -z.
        across = glm::normalize(std::abs(lean) < 0.999f ? across - heading * lean : -lastHeading * lean);
        lastHeading = heading;
        const float radius =
            std::lerp(startRadius, endRadius, static_cast<float>(i) / static_cast<float>(path.size() - 1));
        rings.push_back(CircleRing(path[i], across * radius, glm::cross(heading, across) * radius, sides));
    }
    return Loft(rings, capped);
}

Mesh Sphere(int subdivisions) {
    constexpr int Sectors = 5;
    const auto belt = [](int step) {
        // The modulo makes step 10 the very same point as step 0, so the faces at the seam share
        // exact corners.
        const float angle = glm::pi<float>() * static_cast<float>(step % (2 * Sectors)) / Sectors;
        return glm::normalize(glm::vec3(std::sin(angle), step % 2 == 0 ? 0.5f : -0.5f, std::cos(angle)));
    };
    const glm::vec3 pole(0.0f, 1.0f, 0.0f);
    Mesh mesh;
    for (int step = 0; step < 2 * Sectors; step += 2) {
        AddSphereFace(mesh, {pole, belt(step), belt(step + 2)}, subdivisions);
        AddSphereFace(mesh, {belt(step), belt(step + 1), belt(step + 2)}, subdivisions);
        AddSphereFace(mesh, {belt(step + 1), belt(step + 3), belt(step + 2)}, subdivisions);
        AddSphereFace(mesh, {-pole, belt(step + 3), belt(step + 1)}, subdivisions);
    }
    return mesh;
}

Mesh Polygon(std::span<const glm::vec3> corners) {
    const glm::vec3 normal = AreaVector(corners);
    Ring left(corners.begin(), corners.end());
    left.erase(std::unique(left.begin(), left.end()), left.end());
    Mesh mesh;
    const auto earAt = [&](size_t i) {
        return Triangle{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    while (left.size() >= 3) {
        // If no corner passes, the search stops at the last one and clips it anyway. Each pass
        // thus removes a corner and the loop ends: six corners make four triangles.
        size_t tip = 0;
        while (tip + 1 < left.size() && !IsEar(earAt(tip), left, normal)) ++tip;
        mesh.AddFace(earAt(tip));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    }
    return mesh;
}

}  // namespace bake::shapes
