/*
 * Tests the sorting layers that panels take above their root and the converter that adds canvas
 * twins to older widgets. The first test shows and hides two panels and follows the root's layer
 * up and down again. The second converts a button with a caption and checks which components it
 * ends up with.
 */
#include "engine/widgets/canvas/CanvasImage.h"
#include "engine/widgets/canvas/CanvasShadow.h"
#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/toolkit/Widget.h"
#include "game/tools/UPanelManager.h"
#include "game/tools/display/UButton.h"
#include "game/ui/canvas/ChangeWispToYorv.h"
#include "game/ui/canvas/UPanelBase.h"
#include "support/WidgetTest.h"

namespace {

using CanvasPanels = WidgetTest;

// UPanelBase takes its own subclass as a parameter, so the test needs a type of its own, which
// adds nothing.
class LiftedPanel : public UPanelBase<LiftedPanel> {};

TEST_F(CanvasPanels, EachPanelIsLiftedAboveItsRootAndGivesTheRoomBack) {
    Build(R"({"name": "_PopupRoot", "components": [{"$type": "URootsLayer"}]},
        {"name": "_NormalRoot", "components": [{"$type": "URootsLayer", "rootsLayer": 10}], "children": [
            {"name": "First", "active": false, "components": [{"$type": "Canvas"}],
             "children": [{"name": "Marked", "components": [{"$type": "UResetPanelChilrenLayer", "thisLayer": 3}]}]},
            {"name": "Second", "active": false}]})");
    root->AddComponent<UPanelManager>();
    const auto orderOf = [&](std::string_view name) { return Get<engine::Canvas>(name).SortingOrder(); };
    // A reference, so later checks see the layer as it is by then.
    const int& rootLayer = Get<URootsLayer>("_NormalRoot").rootsLayer;
    for (const char* name : {"First", "Second"}) {
        // The object is still inactive when the component is added; SetActive then sets off the
        // lift.
        Named(name).AddComponent<LiftedPanel>();
        Named(name).SetActive(true);
    }
    // First goes to 10 + 1 = 11 and its marked child to 11 + 3 = 14. That child is now the top, so
    // Second gets 15 and the root ends there.
    EXPECT_THAT((std::vector{orderOf("First"), orderOf("Marked"), orderOf("Second"), rootLayer}),
                testing::ElementsAre(11, 14, 15, 15));
    Named("Second").SetActive(false);
    EXPECT_EQ(rootLayer, 14);
    Named("First").SetActive(false);
    // Once hidden, the panel is back at 0 and the child at its own 3, and the root is at 10 again.
    EXPECT_THAT((std::vector{orderOf("First"), orderOf("Marked"), rootLayer}), testing::ElementsAre(0, 3, 10));
}

TEST_F(CanvasPanels, TheConverterGivesEachWidgetOneTwin) {
    AddFile("Texts/A.json", R"({"Go": {"English": "Onwards"}})");
    Build(
        R"({"name": "Button", "components": [{"$type": "ChangeWispToYorv"}, {"$type": "Sprite", "size": [30, 20]}, {"$type": "Button"}],
        "children": [{"name": "Caption", "active": false, "components": [{"$type": "Label", "effect": "Outline"}, {"$type": "Localize", "key": "Go"}]}]})");
    ChangeWispToYorv& converter = Get<ChangeWispToYorv>("Button");
    converter.ChangeImage(false);
    converter.ChangeImage(false);
    // The three components from the template plus one canvas image and one UButton. A second round
    // of twins would make more.
    EXPECT_EQ(Named("Button").Components().size(), 5u);
    EXPECT_EQ(Get<engine::CanvasImage>("Button").Size(), engine::Vector2(30, 20));
    EXPECT_TRUE(Get<engine::CanvasImage>("Button").IsTouchable() && Named("Button").GetComponent<UButton>());

    // Converts while the caption is inactive. Passing true takes the old label away, whereas the
    // sprite above stayed with false.
    converter.ChangeText(true);
    Named("Caption").SetActive(true);
    RunFrames(2);
    // The key is still translated after the change, now into the canvas text.
    EXPECT_EQ(Get<engine::CanvasText>("Caption").Text(), "Onwards");
    EXPECT_TRUE(Named("Caption").GetComponent<engine::CanvasOutline>());
    EXPECT_FALSE(Named("Caption").GetComponent<engine::Widget>());
}

}  // namespace
