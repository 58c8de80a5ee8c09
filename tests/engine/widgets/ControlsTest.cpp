/*
 * Drives toolkit and canvas controls with simulated touches and keys, and checks which object
 * receives them and what it reports. A test builds its scene from JSON, attaches handlers to the
 * controls, then presses, moves and lifts at points measured from the centre, where an object
 * without a position stands. Click handlers add to a counter in the fixture, others fill vectors
 * local to their test, and the expectations read these afterwards. A widget without a size is 100
 * by 100, which the coordinates rely on.
 */
#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/CenterOnChild.h"
#include "engine/widgets/toolkit/Panel.h"
#include "engine/widgets/toolkit/ScrollView.h"
#include "engine/widgets/toolkit/Slider.h"
#include "engine/widgets/toolkit/Toggle.h"
#include "engine/widgets/toolkit/UiCamera.h"
#include "support/WidgetTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class PressRecorder : public Component {
public:
    static void Reflect(Type<PressRecorder>& type) { type.Method("OnPress", &PressRecorder::OnPress); }
    // The argument tells only down from up, so the finger is read from UiCamera while the call
    // lasts. A press by finger 3 is stored as "+3" and its release as "-3".
    void OnPress(bool down) { presses.push_back(fmt::format("{}{}", down ? "+" : "-", UiCamera::CurrentTouchId())); }

    std::vector<std::string> presses;
};

struct Controls : WidgetTest {
    void CountClicks(std::string_view name) {
        Get<ButtonBase>(name).Clicked.Add(NoOwner, [this] { ++clicks; });
    }

    /// Five cells of 100 in a view of 200.
    void BuildStrip(const std::string& contentComponent = "") {
        std::string cells;
        // The comma goes in front of a cell and is left out while the string is empty, which keeps
        // the joined list valid JSON. Doubled braces are fmt's way to write literal ones.
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            cells += fmt::format(R"({}{{"name": "{}", "components": [{{"$type": "Widget"}}, {{"$type": "Button"}}]}})",
                                 cells.empty() ? "" : ",", name);
        }
        // contentComponent lands in the component array right behind the Grid, so a non-empty
        // value must bring its own leading comma. The view shows x from -100 to 100, and cells A
        // to E start at -50, 50, 150, 250 and 350.
        Build(
            R"({"name": "View", "components": [{"$type": "Widget", "size": [200, 100]}, {"$type": "Panel", "clip": true},
                    {"$type": "ScrollView", "content": "Content"}],
                  "children": [{"name": "Content", "components": [{"$type": "Grid"})" +
            contentComponent + R"(], "children": [)" + cells + "]}]}");
    }

    int clicks = 0;
};

TEST_F(Controls, TouchesFindWhatIsDrawnOnTop) {
    Build(R"({"name": "Popup", "components": [{"$type": "Panel", "depth": 2}], "children": [
                {"name": "Deep", "components": [{"$type": "Widget", "touchable": true, "depth": 5}]},
                {"name": "Later", "components": [{"$type": "Widget", "touchable": true}]},
                {"name": "Decoration", "components": [{"$type": "Sprite", "depth": 9}]}]},
             {"name": "Screen", "components": [{"$type": "Panel", "depth": 1}, {"$type": "Widget", "touchable": true, "depth": 99}]})");
    // Panel depth is compared before widget depth: Popup at 2 beats Screen at 1 despite the 99
    // inside Screen. Within Popup, Decoration at 9 is not touchable, so Deep at 5 wins.
    EXPECT_EQ(HitAt({0, 0}), "Deep");
    // A sorting order outranks panel depth, so Screen now comes first.
    Get<Panel>("Screen").SetSortingOrder(1);
    RunFrames();
    EXPECT_EQ(HitAt({0, 0}), "Screen");
    // A panel with alpha 0 takes no touches, which lets them through to Popup again.
    Get<Panel>("Screen").SetAlpha(0);
    RunFrames();
    EXPECT_EQ(HitAt({0, 0}), "Deep");
    // The widgets reach 50 to each side of the centre, so 51 is just outside.
    EXPECT_EQ(HitAt({51, 0}), "");
}

TEST_F(Controls, TheUiCameraStopsTheToolkitButNotTheCanvas) {
    Build(R"({"name": "Toolkit", "components": [{"$type": "Widget"}, {"$type": "Button"}]},
             {"name": "Canvas", "position": [200, 0, 0], "components": [{"$type": "Canvas"}, {"$type": "CanvasRaycaster"},
                {"$type": "CanvasRect"}, {"$type": "CanvasButton"}],
              "children": [{"name": "Caption", "components": [{"$type": "CanvasRect", "touchable": true}]}]})");
    Get<UiCamera>("Camera").SetEnabled(false);
    EXPECT_EQ(HitAt({0, 0}), "");
    // The touchable rect belongs to Caption, but the hit is named after its parent, which holds
    // the button.
    EXPECT_EQ(HitAt({200, 0}), "Canvas");
}

TEST_F(Controls, EachFingerStaysWithWhatItPressedEvenWhenThatIsHidden) {
    Build(R"({"name": "Pad", "components": [{"$type": "Widget", "touchable": true}]})");
    const auto recorder = Named("Pad").AddComponent<PressRecorder>();
    Press({0, 0}, 3);
    Press({10, 0}, 7);
    // Finger 3 leaves the pad before it lifts, and finger 7 lifts after the pad is hidden. Both
    // releases must still arrive, or a control would stay pressed.
    Move({500, 0}, 3);
    Lift(3);
    Named("Pad").SetActive(false);
    Lift(7);
    EXPECT_THAT(recorder->presses, ElementsAre("+3", "+7", "-3", "-7"));
}

TEST_F(Controls, AButtonClicksOnlyWithBothSwitchesOnAndTheFingerStillOnIt) {
    Build(R"({"name": "Button", "components": [{"$type": "Sprite"}, {"$type": "Button"}]})");
    CountClicks("Button");
    Button& button = Get<Button>("Button");
    Press({0, 0});
    Move({300, 0});
    Lift();
    // The two switches are turned off one at a time, so each must block the click by itself. They
    // differ in looks: a button that is not interactable is tinted, a disabled one goes back to
    // white.
    button.SetInteractable(false);
    Tap();
    EXPECT_NE(Get<Element>("Button").GetEmphasis().tint, Color::White());
    button.SetInteractable(true);
    button.SetEnabled(false);
    Tap();
    EXPECT_EQ(Get<Element>("Button").GetEmphasis().tint, Color::White());
    EXPECT_EQ(clicks, 0);
    button.SetEnabled(true);
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AHandlerThatForcesTheOldTabBackOnDoesNotUndoTheChoice) {
    Build(R"({"name": "Old", "components": [{"$type": "Widget"}, {"$type": "Toggle", "group": 1, "value": true}]},
             {"name": "New", "components": [{"$type": "Widget"}, {"$type": "Toggle", "group": 1}]})");
    std::vector<std::string> reports;
    for (const char* name : {"Old", "New"}) {
        Get<Toggle>(name).Changed.Add(NoOwner, [&] {
            const Ref<Toggle> current = Toggle::Current();
            reports.push_back(current->Object().Name() + (current->Value() ? " on" : " off"));
            // Old's handler runs while the group is switching it off. Its write must neither bring
            // the value back nor raise a nested report, so the list holds two entries, and Current
            // must still name the same toggle afterwards.
            current->SetValue(true);
            EXPECT_EQ(Toggle::Current(), current);
        });
    }
    // Both toggles lie at the centre; New comes later and takes the tap.
    Tap();
    EXPECT_THAT(reports, ElementsAre("Old off", "New on"));
    EXPECT_FALSE(Get<Toggle>("Old").Value());
    EXPECT_TRUE(Get<Toggle>("New").Value());
    EXPECT_FALSE(Toggle::Current());
}

TEST_F(Controls, ASliderReportsWritesFromCodeOnceEach) {
    Build(R"({"name": "Slider", "components": [{"$type": "Widget"}, {"$type": "Slider", "vertical": true}]})");
    std::vector<float> values;
    Get<Slider>("Slider").Changed.Add(NoOwner, [&] { values.push_back(Slider::Current()->Value()); });
    // The repeated 0.5 is no change and gives no report, 7 is clamped to 1, and NaN becomes 0.
    for (const float value : {0.5f, 0.5f, 7.0f, NAN}) Get<Slider>("Slider").SetValue(value);
    // The slider spans y from -50 to 50, so a tap at 25 gives (25 + 50) / 100 = 0.75.
    Tap({0, 25});
    EXPECT_THAT(values, ElementsAre(0.5f, 1, 0, 0.75f));
}

TEST_F(Controls, AKeyCannotReachACoveredControl) {
    Build(
        R"({"name": "Fire", "components": [{"$type": "Widget"}, {"$type": "Button"}, {"$type": "KeyControl", "key": "Space"}]},
             {"name": "Veil", "components": [{"$type": "Widget", "touchable": true}]})");
    CountClicks("Fire");
    // The covered pass must come first, because the counter is not reset between passes: it stays
    // 0, then reaches 1.
    for (const bool covered : {true, false}) {
        Named("Veil").SetActive(covered);
        RunFrames();
        device.PressKey(Key::Space);
        device.ReleaseKey(Key::Space);
        RunFrames(2);
        EXPECT_EQ(clicks, covered ? 0 : 1);
    }
}

TEST_F(Controls, EnterPressesTheOneMainButtonInReachUnlessAControlNamesEnter) {
    Build(R"({"name": "Main", "position": [-300, 0, 0], "components": [{"$type": "Widget"}, {"$type": "Button"},
                {"$type": "KeyControl", "key": "Return", "implied": true}]},
             {"name": "Other", "components": [{"$type": "Widget"}, {"$type": "Button"},
                {"$type": "KeyControl", "key": "Return", "implied": true}]},
             {"name": "Named", "position": [300, 0, 0], "components": [{"$type": "Widget"}, {"$type": "Button"},
                {"$type": "KeyControl", "key": "Return", "implied": true}, {"$type": "KeyControl", "key": "Return"}]})");
    std::vector<std::string> clicked;
    for (const char* name : {"Main", "Other", "Named"}) {
        Get<ButtonBase>(name).Clicked.Add(NoOwner, [&clicked, name] { clicked.emplace_back(name); });
    }
    const struct {
        std::vector<std::string> shown;
        std::vector<std::string> pressed;
    } cases[] = {
        {{"Main"}, {"Main"}},
        // Two main buttons in reach: Enter guesses neither.
        {{"Main", "Other"}, {}},
        {{"Main", "Named"}, {"Named"}},
        {{"Main", "Other", "Named"}, {"Named"}},
    };
    for (const auto& [shown, pressed] : cases) {
        SCOPED_TRACE(testing::PrintToString(shown));
        // Every button is set in each case, so nothing shown for one case leaks into the next. The
        // buttons stand 300 apart and do not cover each other.
        for (const char* name : {"Main", "Other", "Named"})
            Named(name).SetActive(std::ranges::find(shown, name) != shown.end());
        RunFrames();
        clicked.clear();
        device.PressKey(Key::Return);
        device.ReleaseKey(Key::Return);
        RunFrames(2);
        EXPECT_EQ(clicked, pressed);
    }
}

TEST_F(Controls, AScrollViewTakesDragsFromItsCellsAndSpringsBackInsideItsBounds) {
    BuildStrip();
    CountClicks("B");
    // With game time stopped, the spring after the drag has to run on real time.
    Time::SetScale(0);
    EXPECT_EQ(HitAt({-99, 0}), "A");
    // C starts at 150, but the panel clips at 100, so a touch there finds nothing.
    EXPECT_EQ(HitAt({150, 0}), "");
    Press({50, 0});
    // The drag of 650 goes past the limit: 500 of cells in a view of 200 leave 300 to scroll,
    // which puts E at 350 - 300 = 50. The press began on B, yet must not count as a click.
    Move({-600, 0});
    EXPECT_LT(Named("E").Position().x, 50);
    Lift();
    RunSeconds(2);
    EXPECT_EQ(Named("E").Position().x, 50);
    EXPECT_EQ(clicks, 0);

    Named("E").SetActive(false);
    RunFrames();
    // Without E the content is 400 wide, and D becomes the cell that rests against the right edge.
    EXPECT_EQ(Named("D").Position().x, 50);
    Get<ScrollView>("View").ResetPosition();
    EXPECT_EQ(Named("A").Position().x, -50);
}

TEST_F(Controls, CenteringSnapsAtStrength999AndChoosesAChildAfterADrag) {
    BuildStrip(R"(, {"$type": "CenterOnChild", "springStrength": 999})");
    std::vector<std::string> centered;
    CenterOnChild& centering = Get<CenterOnChild>("Content");
    centering.Centered.Add(NoOwner, [&](Ref<SceneObject> child) { centered.push_back(child->Name()); });
    centering.CenterOn(Named("E"));
    // One round of frames is enough to bring E exactly to 0, where a weaker spring would still be
    // on its way.
    RunFrames();
    EXPECT_EQ(Named("E").Position().x, 0);

    Press({0, 0});
    // With E at 0, C stands at -200. A drag of 180 brings it to -20 and D to 80, so C is nearest
    // the centre when the finger lifts.
    Move({180, 0});
    RunSeconds(0.5);
    Lift();
    RunFrames();
    EXPECT_THAT(centered, ElementsAre("E", "C"));
    EXPECT_EQ(Named("C").Position().x, 0);
}

}  // namespace
}  // namespace engine
