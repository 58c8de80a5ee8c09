/*
 * Checks mesh shapes by enclosed volume and vertex count, and image shrinking by the pixels left
 * after a trip through PNG.
 */
#include "bake/image/Image.h"
#include "bake/mesh/Shapes.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

/// Positive only for a closed mesh whose faces, and their stored normals, point outwards.
float EnclosedVolume(const Mesh& mesh) {
    // Adds the signed volumes of the tetrahedra from the origin to each triangle. The shift by 3
    // leaves a closed mesh's volume alone but makes a missing face through the origin count.
    float volume = 0.0f;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position + glm::vec3(3.0f); };
        EXPECT_GT(glm::dot(glm::cross(at(1) - at(0), at(2) - at(0)), mesh.vertices[mesh.indices[i]].normal), 0.0f);
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6.0f;
    }
    return volume;
}

TEST(Shapes, SolidsAreClosedAndFaceOutwardsHoweverTheyWind) {
    // The L has area 3 and depth 2, giving 6; the can turned in 4 steps is a square of area 2 and
    // height 2, giving 4.
    std::vector<glm::vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    std::vector<glm::vec2> can{{0, 0}, {1, 0}, {1, 2}, {0, 2}};
    for (int winding = 0; winding < 2; ++winding) {
        EXPECT_NEAR(EnclosedVolume(shapes::Extrusion(ell, 2.0f)), 6.0f, 1e-3f);
        EXPECT_NEAR(EnclosedVolume(shapes::Extrusion(ell, 2.0f, 0.1f)), 5.92f, 0.01f);
        EXPECT_NEAR(EnclosedVolume(shapes::Lathe(can, 4)), 4.0f, 1e-3f);
        std::ranges::reverse(ell);
        std::ranges::reverse(can);
    }
    // Mirroring flips the winding, and the faces must still end up outwards.
    EXPECT_NEAR(EnclosedVolume(shapes::Box({1, 2, 3}).Scale({-1, 1, 1})), 6.0f, 1e-3f);
    EXPECT_NEAR(EnclosedVolume(shapes::Box({1, 2, 3}, 0.1f)), 5.885f, 0.01f);
    EXPECT_NEAR(EnclosedVolume(shapes::Sphere(2)), 4.05f, 0.05f);
    EXPECT_NEAR(EnclosedVolume(shapes::Tube(shapes::Ring{{0, 0, 0}, {0, 3, 0}}, 1.0f, 1.0f, 4)), 6.0f, 1e-3f);
}

TEST(Shapes, SmoothingWeldsGentleEdgesAndKeepsCreases) {
    EXPECT_EQ(shapes::Sphere(1).Smooth(60.0f).vertices.size(), 42u);
    // The box's edges turn by 90 degrees, more than 60, so its 6 faces keep 4 corners each.
    EXPECT_EQ(shapes::Box({1, 1, 1}).Smooth(60.0f).vertices.size(), 24u);
}

TEST(Image, ShrinksWithoutDarkFringesAndSurvivesPng) {
    Image image(2, 4);
    image.At(0, 0) = {1.0f, 0.0f, 0.0f, 1.0f};
    // One opaque red pixel in four gives alpha 0.25, while red stays 1 because clear pixels add no
    // colour.
    const Image read = Image::FromPng(image.Shrunk(2).ToPng());
    ASSERT_EQ(read.Height(), 2);
    EXPECT_EQ(read.At(0, 0).r, 1.0f);
    EXPECT_NEAR(read.At(0, 0).a, 0.25f, 0.01f);
    EXPECT_EQ(read.At(0, 1).a, 0.0f);
}

}  // namespace
}  // namespace bake
