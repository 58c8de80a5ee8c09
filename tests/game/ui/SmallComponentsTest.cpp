/*
 * Builds a small object tree from JSON text for each test and checks one or two UI components on
 * it. The root is called "It" and carries the components under test, while its children are plain
 * widgets, labels, buttons or canvases made by Each. Component fields refer to other objects by
 * name, with "." for the object itself. After building, a test calls the component or lets time
 * run, then reads the result from the objects.
 */
#include "engine/services/Device.h"
#include "engine/widgets/controls/ClickSound.h"
#include "game/ui/canvas/PanelBase.h"
#include "game/ui/canvas/UIDistribute.h"
#include "game/ui/small/ButtonProcess.h"
#include "game/ui/small/ChangeButtonAudioClip.h"
#include "game/ui/small/SetSortOrderController.h"
#include "game/ui/small/SimpleRotator.h"
#include "game/ui/small/SplitDigitUILabel.h"
#include "game/ui/windows/BannerConflict.h"
#include "support/WidgetTest.h"

namespace {

using engine::Vector2;

struct SmallUiComponents : WidgetTest {
    /// Objects with those names that each carry the one component.
    static std::string Each(std::string_view type, std::initializer_list<std::string_view> names) {
        std::vector<std::string> objects;
        for (const auto name : names)
            objects.push_back(fmt::format(R"({{"name": "{}", "components": [{{"$type": "{}"}}]}})", name, type));
        // Joins with commas but adds no brackets, so several results can be chained with ","
        // inside one children array.
        return fmt::format("{}", fmt::join(objects, ","));
    }

    void BuildWith(const std::string& components, const std::string& children = "") {
        Build(R"({"name": "It", "components": [)" + components + R"(], "children": [)" + children + "]}");
    }
};

// Five cells in two columns make three rows in a container of 200 by 300 centred on the origin.
// The width is (200 - 10) / 2 = 95 and the height 300 / 3 = 100. B, in the second column, starts
// at x = -100 + 95 + 10 = 5 and its lower edge is at 150 - 100 = 50.
TEST_F(SmallUiComponents, CellsShareTheContainerWithPaddingOnlyBetweenThem) {
    BuildWith(
        R"({"$type": "Widget", "size": [200, 300]}, {"$type": "UIDistribute", "_maxColumns": 2, "_padding": [10, 0], "_maxSize": [0, 120]})",
        Each("Widget", {"A", "B", "C", "D", "E"}));
    const auto expectCell = [&](std::string_view name, Vector2 corner, Vector2 size) {
        const engine::Rect cell = Get<engine::Widget>(name).RectIn(&Named("It"));
        // Adds the errors of corner and size, so one small tolerance covers rounding in both.
        EXPECT_LT(engine::Distance(cell.Min(), corner) + engine::Distance(cell.Size(), size), 0.01f) << name;
    };
    Get<UIDistribute>("It").RepositionNow();
    expectCell("B", {5, 50}, {95, 100});
    expectCell("E", {-100, -150}, {95, 100});

    // Four active cells leave two rows of 300 / 2 = 150, which the maximum cuts to 120. Rows stack
    // from the top, so E's lower edge is at 150 - 240 = -90. The 0 in the maximum size sets no
    // limit on the width, which stays 95.
    Named("A").SetActive(false);
    Get<UIDistribute>("It").Reposition();
    // Unlike RepositionNow, Reposition is given a frame before the cells are measured.
    RunFrames();
    expectCell("E", {5, -90}, {95, 120});

    // Without active children there are no rows to divide the height by; the call still has to
    // return, with an empty list.
    for (const auto& child : Named("It").Children()) child->SetActive(false);
    Get<UIDistribute>("It").RepositionNow();
    EXPECT_THAT(Get<UIDistribute>("It").Children(), testing::IsEmpty());
}

TEST_F(SmallUiComponents, ScaleFollowsTheScreensDensityWhenItIsKnown) {
    BuildWith(R"({"$type": "UIFixedRealSize"})");
    EXPECT_EQ(Named("It").LocalScale().x, 1);
    // Set after building, so the component has to notice the density while it runs and not just
    // when it is created.
    engine::Device::Get().pixelDensity = 180;
    RunFrames();
    EXPECT_EQ(Named("It").LocalScale().x, 0.5f);
}

TEST_F(SmallUiComponents, DigitsGoOnesFirst) {
    BuildWith(R"({"$type": "SplitDigitUILabel", "_digits": ["A", "B", "C", "D"]})",
              Each("Label", {"A", "B", "C", "D"}));
    // 507 fills A to C with 7, 0 and 5 and pads D with 0. A negative value shows as zero, and
    // 12345, too long for four labels, as the highest number that fits.
    for (const auto& [value, shown] : {std::pair{507, "7050"}, {-3, "0000"}, {12345, "9999"}}) {
        Get<SplitDigitUILabel>("It").SetValue(value);
        std::string digits;
        for (const char* name : {"A", "B", "C", "D"}) digits += Get<engine::Label>(name).Text();
        EXPECT_EQ(digits, shown);
    }
}

TEST_F(SmallUiComponents, DelaysCountRealTime) {
    // With game time stopped, the delays can run out only if they use unscaled time.
    engine::Time::SetScale(0);
    BuildWith(R"({"$type": "DelayShow", "obj": "Late", "DelayTime": 1}, {"$type": "DelayHide", "DelayTime": 2})",
              R"({"name": "Late"})");
    EXPECT_FALSE(Named("Late").IsActiveSelf());
    RunSeconds(1.1);
    EXPECT_TRUE(Named("Late").IsActiveInHierarchy());
    // Now 2.1 seconds in, past the delay of 2. DelayHide names no target and switches off its own
    // object.
    RunSeconds(1);
    EXPECT_FALSE(Named("It").IsActiveSelf());
}

TEST_F(SmallUiComponents, APanelSlidesOutFromItsRestingPlaceAndStaysActive) {
    BuildWith(
        R"({"$type": "PanelBase", "tweenerList": ["."]}, {"$type": "VeskPostion", "toOffest": [100, 0, 0], "duration": 1,
        "finishEvent": [{"target": ".", "method": "CheckDismiss"}]})");
    Get<PanelBase>("It").OnWillShow();
    EXPECT_EQ(Named("It").LocalPosition().x, -100);
    RunSeconds(0.3);
    // Comes 0.3 seconds into a slide of one second. The panel jumps to its resting place at 0 and
    // slides out from there, not from where it had got to.
    Get<PanelBase>("It").OnWillDismiss();
    EXPECT_EQ(Named("It").LocalPosition().x, 0);
    RunSeconds(1.1);
    EXPECT_EQ(Named("It").LocalPosition().x, -100);
    EXPECT_TRUE(Named("It").IsActiveSelf());
}

TEST_F(SmallUiComponents, ABusyButtonIsDisabled) {
    BuildWith(
        R"({"$type": "Widget"}, {"$type": "Button"}, {"$type": "ButtonProcess", "_label": "Text", "_loading": "Wheel"})",
        Each("Label", {"Text", "Wheel"}));
    // The wheel is already off after building, before any call to SetProcessing.
    EXPECT_FALSE(Named("Wheel").IsActiveSelf());
    Get<ButtonProcess>("It").SetProcessing(true);
    EXPECT_TRUE(Named("Wheel").IsActiveSelf());
    EXPECT_FALSE(Get<engine::Button>("It").IsInteractable());
}

TEST_F(SmallUiComponents, ARotatorStopsWhereItStartedAndAShadowHasALimit) {
    BuildWith(
        R"({"$type": "SimpleRotator", "_axis": [0, 0, 1], "_rotationSpeed": 90}, {"$type": "Label", "text": "1234567"},
        {"$type": "ShadowText", "_targetLabel": ".", "_sizeMultiplier": 0.5, "_maxSize": 3})");
    RunSeconds(1);
    // The tolerance of 3 degrees allows for the turn being made in whole frames.
    EXPECT_NEAR(Named("It").LocalEulerAngles().z, 90, 3);
    // Seven characters times 0.5 would be 3.5, so the limit of 3 applies, and to x alone.
    EXPECT_EQ(Named("It").LocalScale(), engine::Vector3(3, 1, 1));
    Get<SimpleRotator>("It").Stop();
    RunFrames();
    EXPECT_EQ(Named("It").LocalEulerAngles().z, 0);
}

TEST_F(SmallUiComponents, ACanvasThatFollowsItselfCreepsUpwards) {
    BuildWith(R"({"$type": "Canvas", "sortingOrder": 10}, {"$type": "SetSortOrderController", "beSetOrderSelf": true,
        "beSetChildren": true, "intervalOrderNum": 2})",
              Each("Canvas", {"Inner"}));
    Get<SetSortOrderController>("It").SetSortOrder();
    // Two intervals above the canvas's own 10, so 10 + 2 * 2 = 14, where a single step would give
    // 12.
    EXPECT_EQ(Get<engine::Canvas>("Inner").SortingOrder(), 14);
}

TEST_F(SmallUiComponents, EveryControlGetsOneSound) {
    BuildWith(R"({"$type": "ChangeButtonAudioClip", "uiRoot": "."})",
              Each("Button", {"A"}) + "," + Each("Toggle", {"B"}));
    Get<ChangeButtonAudioClip>("It").ChangeAC();
    // The repeat must find the sounds already there: one button and one toggle make 2, while
    // adding anew would make 4.
    Get<ChangeButtonAudioClip>("It").ChangeAC();
    EXPECT_EQ(root->GetComponentsInChildren<engine::ClickSound>().size(), 2u);
}

TEST_F(SmallUiComponents, AConfirmationBannerKeepsOnlyItsRightButton) {
    BuildWith(
        R"({"$type": "BannerConflict", "labelLeft": "L", "labelRight": "R", "labelContent": "C", "buttonLeft": "Left",
        "buttonRight": "Right"})",
        Each("Label", {"L", "R", "C"}) + "," + Each("Button", {"Left", "Right"}));
    BannerConflict& banner = Get<BannerConflict>("It");
    std::string pressed;
    // Makes a callback that appends its name and returns true, as the text cannot be empty after
    // that. The name is held by copy because the callback outlives the call that made it.
    const auto answer = [&](std::string name) { return [&pressed, name] { return !(pressed += name).empty(); }; };
    // Nothing has been set up yet, so this press must pass without effect.
    banner.OnPressedRight();
    banner.SetupAsConflict("Which?", "Mine", answer("mine"), "Theirs", answer("theirs"));
    // Reuses the banner that was just set up as a conflict. Had the old right answer survived, the
    // press would add "theirs".
    banner.SetupAsConfirm("Done", "OK", answer("ok"));
    banner.OnPressedRight();
    EXPECT_EQ(pressed, "ok");
    EXPECT_FALSE(Named("Left").IsActiveSelf());
}

}  // namespace
