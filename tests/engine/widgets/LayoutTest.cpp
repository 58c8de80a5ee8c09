/*
 * Checks where layout puts widgets and what the painter makes of them, from anchors and grids to
 * fills, clipping and batching. Tests build a scene from JSON, change it, and then read screen
 * rectangles from the widget tree or the painted picture of its first layer. Rectangles are given
 * by their lower left corner, with y growing upwards, and the expected numbers start from a screen
 * of 1280 by 720. The counters of layouts and rebuilds show that unchanged widgets cost no work.
 */
#include "engine/render/Screen.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/Sprite.h"
#include "support/WidgetTest.h"

namespace engine {
namespace {

struct Layout : WidgetTest {
    Rect ScreenRect(std::string_view name) { return ui.Tree().Find(Get<Element>(name))->ScreenRect(); }
    const UiPainter::Picture& Picture() { return ui.Painter().Paint(ui.Tree().Layers().at(0)); }

    float PaintedArea() {
        const std::vector<Vector3>& points = Picture().geometry.positions;
        float area = 0;
        // The positions are read as separate triangles, three points each. Half the length of the
        // cross product of two sides is a triangle's area, whichever way it winds, so overlapping
        // triangles would count twice.
        for (size_t i = 0; i < points.size(); i += 3) {
            area += Length(Cross(points[i + 1] - points[i], points[i + 2] - points[i])) / 2;
        }
        return area;
    }

    UiSystem& ui = SystemOf<UiSystem>();
};

void ExpectNear(const Rect& actual, const Rect& expected) {
    // One bound covers the errors of corner and size together.
    EXPECT_LT(Distance(actual.Min(), expected.Min()) + Distance(actual.Size(), expected.Size()), 0.01f)
        << actual.x << " " << actual.y << " " << actual.width << " " << actual.height;
}

TEST_F(Layout, AnchorsFollowTheScreenAndTargetsThatComeLater) {
    // An anchor is a fraction of the target's side plus an offset. Corner's right edge is 1280 -
    // 20 = 1260, and its width of 100 puts the left edge at 1160. Under names Corner before that
    // exists and must still be placed after it.
    Build(R"({"name": "Under", "components": [{"$type": "Widget", "size": [10, 10],
                "anchors": {"target": "Corner", "left": [0, 0], "top": [0, 0]}}]},
             {"name": "Corner", "components": [{"$type": "Widget", "anchors": {"right": [1, -20], "top": [1, -20]}}],
              "children": [{"name": "Half", "components": [{"$type": "Widget",
                "anchors": {"left": [0.5, 0], "right": [1, 0], "y": [0, 0]}}]}]})");
    ExpectNear(ScreenRect("Corner"), {1160, 600, 100, 100});
    ExpectNear(ScreenRect("Half"), {1210, 550, 50, 100});
    ExpectNear(ScreenRect("Under"), {1160, 590, 10, 10});

    // The scale becomes 1024 / 1280 = 0.8, and offsets shrink along with sizes: Corner's right
    // edge is 1024 - 16 = 1008, its left edge 1008 - 80 = 928.
    Screen::SetSize(1024, 768);
    RunFrames();
    ExpectNear(ScreenRect("Corner"), {928, 672, 80, 80});
    ExpectNear(ScreenRect("Under"), {928, 664, 8, 8});
}

TEST_F(Layout, ARelativeTweenEndsWhereTheAnchorsSayThoughTheScreenChangesMeanwhile) {
    Build(R"({"name": "Bar", "components": [{"$type": "Widget", "anchors": {"right": [1, 0]}},
              {"$type": "PositionTween", "relative": true, "from": [200, 0, 0]}]})");
    EXPECT_GT(ScreenRect("Bar").x, 1280);
    RunSeconds(0.5);
    // The screen widens halfway through the tween. The end must come from the new anchor position,
    // 1600 - 100 = 1500, and not from one remembered at the start.
    Screen::SetSize(1600, 720);
    RunSeconds(1);
    ExpectNear(ScreenRect("Bar"), {1500, 310, 100, 100});
}

TEST_F(Layout, AGridClosesGapsAndFollowsItsOrder) {
    Build(R"({"name": "Grid", "components": [{"$type": "Grid", "cell": [10, 20], "columns": 2, "pivot": [0.5, 0.5]}],
              "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    // Three cells in two columns fill 20 by 40 around the pivot. C opens the second row, so its
    // centre is at -10 + 5 = -5 and 20 - 30 = -10.
    EXPECT_EQ(Named("C").LocalPosition(), Vector3(-5, -10, 0));
    Named("A").SetActive(false);
    RunFrames();
    EXPECT_EQ(Named("C").LocalPosition(), Vector3(5, 0, 0));
    // Sorting by falling name puts C ahead of B. Reposition applies this at once, without a frame.
    Get<Grid>("Grid").SetOrder([](SceneObject& a, SceneObject& b) { return a.Name() > b.Name(); });
    Get<Grid>("Grid").Reposition();
    EXPECT_EQ(Named("C").LocalPosition(), Vector3(-5, 0, 0));
}

TEST_F(Layout, FillsAndClipsCutThePicture) {
    Build(R"({"name": "View", "components": [{"$type": "Widget"}, {"$type": "Panel", "clip": true}],
              "children": [{"name": "Square", "components": [{"$type": "Sprite"}]}]})");
    Sprite& square = Get<Sprite>("Square");
    for (const SpriteFill fill : {SpriteFill::Horizontal, SpriteFill::Vertical, SpriteFill::Radial}) {
        for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
            square.SetFill(fill);
            square.SetFillAmount(amount);
            EXPECT_NEAR(PaintedArea(), 10000 * amount, 1) << EnumName(fill) << amount;
        }
    }
    // The loops end with the full amount, so the whole square is left. Moved, it covers x from 25
    // to 125 and y from 0 to 100, of which the view, ending at 50, keeps 25 by 50.
    square.Object().SetLocalPosition({75, 50, 0});
    RunFrames();
    EXPECT_NEAR(PaintedArea(), 25 * 50, 1);
}

TEST_F(Layout, FiveHundredWidgetsTakeTwoBatchesAndNoWorkAtRest) {
    MountContent();
    std::string cells = R"({"name": "First"})";
    for (int i = 0; i < 250; ++i) {
        cells += fmt::format(
            R"(, {{"name": "Cell{0}", "components": [{{"$type": "Sprite", "sprite": "Card", "size": [48, 48]}}],
            "children": [{{"name": "Text{0}", "components": [{{"$type": "Label", "text": "{0}",
                "anchors": {{"left": [0, 4], "right": [1, -4], "bottom": [0, 4], "top": [1, -4]}}}}]}}]}})",
            i);
    }
    Build(R"({"name": "Grid", "components": [{"$type": "Grid", "cell": [50, 50], "columns": 25, "pivot": [0.5, 0.5]}],
              "children": [)" +
          cells + "]}");
    // Sprites of 48 in cells of 50 do not overlap, so all cards can be drawn in one batch and all
    // texts in a second.
    EXPECT_EQ(Picture().textures.size(), 2u);

    const auto work = [&] { return std::pair(ui.Tree().LayoutCount(), ui.Painter().RebuildCount()); };
    const auto before = work();
    for (int frame = 0; frame < 5; ++frame) {
        // A new object without a widget must not make the tree or the painter work again.
        SceneObject::Create("Something else in the scene");
        RunFrames();
        Picture();
    }
    EXPECT_EQ(work(), before);

    Get<Label>("Text7").SetText("x");
    RunFrames();
    Picture();
    // One changed text costs exactly one layout and one rebuild.
    EXPECT_EQ(work(), std::pair(before.first + 1, before.second + 1));
}

TEST_F(Layout, BatchingNeverLiftsATextOverTheSpriteThatCoversIt) {
    MountContent();
    Build(R"({"name": "Back", "components": [{"$type": "Sprite", "sprite": "Card"}]},
             {"name": "Text", "components": [{"$type": "Label", "text": "x"}]},
             {"name": "Front", "components": [{"$type": "Sprite", "sprite": "Card"}]})");
    // All three overlap, so the cards cannot share a batch: Text has to be drawn between them.
    EXPECT_EQ(Picture().textures.size(), 3u);
}

}  // namespace
}  // namespace engine
