/*
 * Checks how drawings are rendered from SVG in a recipe, and how boxes are packed into rows. The
 * cases are small enough that single pixels and corners can be worked out by hand.
 */
#include "bake/interface/Drawing.h"
#include "bake/interface/Shelves.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

TEST(Drawing, HasStraightAlphaAndNoDarkFringe) {
    const Recipe drawing = Recipe::Parse(
        R"({"width": 4, "height": 2, "svg": "<rect width='2' height='2' fill='#ff0000' opacity='0.5'/>"})", "Test");
    const Image image = RenderDrawing(drawing, 2.0f);
    ASSERT_EQ(image.Width(), 8);
    // Straight alpha keeps red at 1 under half opacity; premultiplied colour would give 0.5 here.
    EXPECT_NEAR(image.At(1, 1).r, 1.0f, 0.01f);
    EXPECT_NEAR(image.At(1, 1).a, 0.5f, 0.01f);
    // At scale 2 the rectangle covers columns 0 to 3. Column 4 is fully transparent yet still red,
    // so filtering across the edge does not blend in black.
    EXPECT_EQ(image.At(4, 1), glm::vec4(1, 0, 0, 0));
}

TEST(Drawing, BrokenMarkupNamesItsFile) {
    const Recipe drawing = Recipe::Parse(R"({"width": 4, "height": 2, "svg": "<g>"})", "Icons.recipe");
    EXPECT_THAT([&] { RenderDrawing(drawing, 1.0f); },
                testing::ThrowsMessage<BakeError>(testing::HasSubstr("Icons.recipe")));
}

TEST(Shelves, StartANewRowWhenOneIsFull) {
    const std::vector<glm::ivec2> sizes{{10, 4}, {10, 8}, {10, 6}};
    const ShelfLayout layout = PackOnShelves(sizes, 30, 1);
    // The tallest boxes are placed first, but corners come back in input order. With a margin of 1
    // on each side, the second box starts at 1 + 10 + 2 = 13; a third at 25 would overrun 30, so
    // it drops to y = 1 + 8 + 2 = 11.
    EXPECT_THAT(layout.corners, testing::ElementsAre(glm::ivec2(1, 11), glm::ivec2(1, 1), glm::ivec2(13, 1)));
    EXPECT_EQ(layout.height, 16);
}

}  // namespace
}  // namespace bake
