/*
 * Follows windows from opening to dismissal and checks how their managers order them, stack them
 * and block input meanwhile. Most windows come from Fading and take one second to open or close,
 * which is why waits of 1.1 seconds stand for one finished transition. Watch writes a window's
 * four events into a shared list, so that tests can compare their order across windows. Show and
 * Dismiss start a change, and frames have to run before a tween can end it.
 */
#include "engine/widgets/toolkit/Panel.h"
#include "engine/widgets/toolkit/UiCamera.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/ui/canvas/YorvWindowManager.h"
#include "game/ui/windows/UIScreen.h"
#include "game/ui/windows/WindowManager.h"
#include "support/WidgetTest.h"

namespace {

using engine::Ref;
using Menu::Window;
using testing::ElementsAre;

struct MenuWindows : WidgetTest {
    /// A hidden window that fades for a second.
    static std::string Fading(std::string_view name, std::string_view type = "Menu.Window",
                              std::string_view children = "") {
        // The window starts inactive, and its widget is touchable so that HitAt can find it. The
        // children come before the type in the text, hence the swapped order of arguments.
        return fmt::format(R"({{"name": "{}", "active": false, "children": [{}], "components": [{{"$type": "Panel"}},
            {{"$type": "Widget", "touchable": true}}, {{"$type": "AlphaTween", "from": 0}}, {{"$type": "{}"}}]}})",
                           name, children, type);
    }

    void BuildManager(const std::string& windows, std::string_view type = "Menu.WindowManager") {
        Build(fmt::format(R"({{"name": "Manager", "components": [{{"$type": "{}", "_blockInputInTransitions": true}}],
            "children": [{}]}})",
                          type, windows));
    }

    // Call it after building, and once per window: each call adds listeners, so a second one would
    // record everything twice.
    Window& Watch(const std::string& name) {
        Window& window = Get<Window>(name);
        const auto note = [&](auto& event, std::string what) {
            // The lambda copies the name and the word, because both are gone when Watch returns
            // while the window keeps the listener.
            event.Add(&listener, [=, this](Ref<Window>) { events.push_back(name + " " + what); });
        };
        note(window.WillShow, "will show");
        note(window.Shown, "shown");
        note(window.WillDismiss, "will dismiss");
        note(window.Dismissed, "dismissed");
        return window;
    }

    Menu::WindowManager& Manager() const { return Get<Menu::WindowManager>("Manager"); }
    // Blocked input shows as a disabled UI camera.
    bool InputIsOn() const { return Get<engine::UiCamera>("Camera").IsEnabled(); }
    // A window that is still fading out counts as open, since it is deactivated at the end of its
    // dismissal.
    bool IsOpen(std::string_view name) const { return Named(name).IsActiveSelf(); }

    std::vector<std::string> events;
    engine::Entity listener;
};

TEST_F(MenuWindows, AWindowWithoutTweensOpensAndClosesAtOnceAndIsNeverShown) {
    Build(R"({"name": "A", "active": false, "components": [{"$type": "Menu.Window"}]})");
    Window& window = Watch("A");
    window.Show();
    // Showing a window that is already open must not raise a second "will show".
    window.Show();
    RunFrames(3);
    window.Dismiss();
    // There is no tween whose end could report "shown", and "dismissed" comes within the call to
    // Dismiss.
    EXPECT_THAT(events, ElementsAre("A will show", "A will dismiss", "A dismissed"));
}

TEST_F(MenuWindows, AWindowTurnsRoundInEitherDirection) {
    Build(Fading("A"));
    Window& window = Watch("A");
    window.Show();
    RunSeconds(0.5);
    window.Dismiss();
    RunSeconds(0.25);
    window.Show();
    // The fade stands at 0.5 when dismissed and at about 0.25 when shown again, so 0.75 seconds
    // remain. A restart from 0 would need a full second and miss this limit.
    RunSeconds(0.85);
    EXPECT_THAT(events, ElementsAre("A will show", "A will dismiss", "A will show", "A shown"));
}

TEST_F(MenuWindows, AChildThatWasInactiveAtWakingCanEndTheDismissal) {
    Build(Fading("A", "Menu.Window",
                 R"({"name": "Late", "active": false, "components": [{"$type": "ScaleTween", "duration": 2}]})"));
    Get<Window>("A").Show();
    // Switched on after the window woke, so a list of tweens gathered at waking would lack it.
    Named("Late").SetActive(true);
    RunSeconds(3);
    Get<Window>("A").Dismiss();
    // The window's own fade of one second is over, but the child's tween needs two, so the window
    // must still be open.
    RunSeconds(1.5);
    EXPECT_TRUE(IsOpen("A"));
    RunSeconds(1);
    EXPECT_FALSE(IsOpen("A"));
}

TEST_F(MenuWindows, ADismissalEndsWithTheWindowsOwnDeactivationButOutlastsAParents) {
    BuildManager(Fading("A"));
    Window& window = Watch("A");
    // Switching off the window itself ends its dismissal, so the next Dismiss starts anew and
    // raises one event. Switching off the parent leaves the dismissal under way, and the next
    // Dismiss raises none.
    for (const char* switched : {"A", "Manager"}) {
        window.Show();
        RunSeconds(1.1);
        window.Dismiss();
        Named(switched).SetActive(false);
        Named(switched).SetActive(true);
        // Drops what was recorded up to here, so that the count covers the second Dismiss alone.
        events.clear();
        window.Dismiss();
        EXPECT_EQ(events.size(), switched == std::string("A") ? 1u : 0u) << switched;
        RunSeconds(1.1);
        EXPECT_FALSE(IsOpen("A")) << switched;
    }
}

TEST_F(MenuWindows, OldWindowsLeaveBeforeNewOnesEnterAndInputWaitsForBoth) {
    BuildManager(Fading("A") + "," + Fading("B") + "," + Fading("Abandoned"));
    Manager().ShowWindows({Get<Window>("A")});
    RunSeconds(1.1);
    // Watched after it has opened, so that the list begins with its dismissal.
    Watch("A");
    Watch("Abandoned");
    Manager().ShowWindows({Get<Window>("Abandoned")});
    // Replaces the previous request while A is still leaving. Abandoned was never let in and must
    // not raise any event.
    Manager().ShowWindows({Watch("B")});
    const engine::RoutineHandle transition = Manager().WaitTransitions(),
                                shown = Manager().WaitWindowShow(Get<Window>("B"));
    // A leaves during the first second and B enters during the next. At 1.5 seconds B is half
    // visible, but input and both waiting routines still hold.
    RunSeconds(1.5);
    EXPECT_EQ(HitAt({0, 0}), "");
    EXPECT_TRUE(transition.IsRunning() && shown.IsRunning());
    RunSeconds(0.7);
    EXPECT_EQ(HitAt({0, 0}), "B");
    EXPECT_TRUE(transition.IsDone() && shown.IsDone());
    EXPECT_THAT(events, ElementsAre("A will dismiss", "A dismissed", "B will show", "B shown"));
}

TEST_F(MenuWindows, InputComesBackHoweverATransitionIsCutShort) {
    BuildManager(Fading("A"));
    // Three ways to cut a transition short: dismissing the entering window, switching off the
    // camera's object and disabling the manager. The manager is not enabled again, so that case
    // has to stay last.
    const std::vector<std::function<void()>> interruptions{
        [&] { Get<Window>("A").Dismiss(); },
        [&] { Named("Camera").SetActive(false); },
        [&] { Manager().SetEnabled(false); },
    };
    for (const auto& interrupt : interruptions) {
        // Closes the window left by the previous round, so that ShowWindows has a transition to
        // run.
        Named("A").SetActive(false);
        Manager().ShowWindows({Get<Window>("A")});
        // Input that was not blocked at this point would make the final check meaningless.
        ASSERT_FALSE(InputIsOn());
        interrupt();
        RunSeconds(1.1);
        // The camera's object must be active again before its state is read, as one interruption
        // switches it off.
        Named("Camera").SetActive(true);
        EXPECT_TRUE(InputIsOn());
    }
}

TEST_F(MenuWindows, PopupsStackBySiblingOrderAndTheBackKeyClosesThoseThatAllowIt) {
    const std::string follower = R"({"name": "List", "components": [{"$type": "Panel"},
        {"$type": "SetPanelDepth", "targetObj": "Upper", "intervalOrderNum": 2}]})";
    BuildManager(Fading("Lower", "Menu.PopupWindow") + "," + Fading("Upper", "Menu.PopupWindow", follower));
    // Opened in reverse on purpose: Upper still ends on top, because its place among the siblings
    // decides and not the time of opening.
    Get<Window>("Upper").Show();
    Get<Window>("Lower").Show();
    RunSeconds(1.1);
    EXPECT_EQ(Get<engine::Panel>("Lower").Depth(), 6);
    EXPECT_EQ(Get<engine::Panel>("Upper").Depth(), 11);
    // Follows its target with the interval added: 11 + 2 = 13. The sorting order below is 11.
    EXPECT_EQ(Get<engine::Panel>("List").Depth(), 13);
    EXPECT_EQ(Get<engine::Panel>("List").SortingOrder(), 11);
    EXPECT_EQ(Manager().ActivePopupTop()->Object().Name(), "Upper");
    EXPECT_EQ(HitAt({0, 0}), "Upper");

    Get<Menu::PopupWindow>("Lower").SetCanDismiss(false);
    PressBack();
    RunSeconds(1.1);
    EXPECT_TRUE(IsOpen("Lower"));
    EXPECT_FALSE(IsOpen("Upper"));
}

// Its close button works through the panel stack of the canvas menus, which the live menus do not have.
TEST_F(MenuWindows, APopupsPanelStackButtonDoesNothingOutsideTheCanvasMenus) {
    BuildManager(Fading("Popup", "Menu.PopupWindow"));
    Get<Menu::PopupWindow>("Popup").Show();
    RunSeconds(1.1);
    Get<Menu::PopupWindow>("Popup").OnClickToGoBack();
    // Long enough for a whole fade, so a dismissal started by the click would have closed the
    // popup by now.
    RunSeconds(1.1);
    EXPECT_TRUE(IsOpen("Popup"));
}

TEST_F(MenuWindows, TheSecondFamilyStepsByTwoAndIgnoresTheFirst) {
    BuildManager(Fading("A", "Menu.YorvPopupWindow") + "," + Fading("B", "Menu.YorvPopupWindow") + "," + Fading("Live"),
                 "Menu.YorvWindowManager");
    Get<Menu::YorvWindow>("A").Show();
    Get<Menu::YorvWindow>("B").Show();
    Get<Window>("Live").Show();
    EXPECT_EQ(Get<engine::Panel>("B").Depth(), 8);
    EXPECT_EQ(Get<engine::Panel>("B").SortingOrder(), 0);
    // Live sits under the same manager but is a window of the other family, so it must stay open
    // while A and B close.
    Get<Menu::YorvWindowManager>("Manager").HideAllWindows();
    RunSeconds(1.1);
    EXPECT_FALSE(IsOpen("A") || IsOpen("B"));
    EXPECT_TRUE(IsOpen("Live"));
}

TEST_F(MenuWindows, AnAnimatedScreenReportsOnceWhenItsLastTweenEnds) {
    Build(Fading("A", "UIScreen", R"({"name": "Slow", "components": [{"$type": "ScaleTween", "duration": 2}]})"));
    UIScreen& screen = Get<UIScreen>("A");
    screen.animate = true;
    // Notes whether the object is still active at the moment of the report, which tells the end of
    // a show from that of a later call.
    screen.EventAllAnimationsFinished.Add(&listener,
                                          [&](Ref<UIScreen>) { events.push_back(IsOpen("A") ? "open" : "hidden"); });
    screen.Show();
    RunSeconds(0.5);
    screen.Hide();
    // Hiding came 0.5 seconds into the opening, yet the slow tween takes its full two seconds from
    // there. The screen is therefore still active after 1.5 and gone after 2.1, and the
    // interrupted opening has reported nothing.
    RunSeconds(1.5);
    EXPECT_TRUE(screen.IsActive() && events.empty());
    RunSeconds(0.6);
    EXPECT_FALSE(screen.IsActive());
    // Hiding a screen that is already hidden reports at once, hence the second entry. The first
    // says "open" because the report precedes the deactivation.
    screen.Hide();
    EXPECT_THAT(events, ElementsAre("open", "hidden"));
}

}  // namespace
