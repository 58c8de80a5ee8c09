/*
 * Compares the disc mesh with the square, taken as the reference for which way a face turns and
 * how its picture lies. Triangle windings give the facing, and rim vertices are matched to their
 * texture coordinates.
 */
#include "engine/assets/Geometry.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// The cross product of two edges points along the side from which the winding is seen; its length
// depends on the triangle's area, so callers normalize it.
Vector3 FacingOf(const Geometry& geometry, size_t triangle) {
    const Vector3 first = geometry.positions.at(geometry.indices.at(triangle * 3));
    return Cross(geometry.positions.at(geometry.indices.at(triangle * 3 + 1)) - first,
                 geometry.positions.at(geometry.indices.at(triangle * 3 + 2)) - first);
}

TEST(GeometryTest, DiscTurnsTheSameFaceAsTheSquareAndMapsItsPictureRound) {
    const Geometry square = MakeQuad();
    const Geometry disc = MakeDisc();
    const Vector3 front = glm::normalize(FacingOf(square, 0));
    ASSERT_EQ(disc.indices.size() % 3, 0u);
    for (size_t triangle = 0; triangle < disc.indices.size() / 3; ++triangle) {
        EXPECT_GT(glm::dot(glm::normalize(FacingOf(disc, triangle)), front), 0.99f) << triangle;
    }
    // Vertex 0 is skipped because it is the centre; the checks below hold for the rim.
    for (size_t vertex = 1; vertex < disc.positions.size(); ++vertex) {
        EXPECT_NEAR(glm::length(disc.positions[vertex]), 0.5f, 1e-5f);
        EXPECT_NEAR(glm::length(disc.uvs[vertex] - Vector2(0.5f)), 0.5f, 1e-5f);
        // The picture is not mirrored: right on the disc is right in the texture, as on the square.
        EXPECT_NEAR(disc.uvs[vertex].x - 0.5f,
                    glm::dot(disc.positions[vertex], square.positions[3] - square.positions[0]), 1e-5f);
    }
}

}  // namespace
