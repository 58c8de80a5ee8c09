/*
 * Builds small HUD scenes from JSON, calls the widgets as the game would and reads labels, fills
 * and child objects. References between objects are given by name in the JSON, so the names there
 * and in the lookups have to agree. Widgets that animate are checked both partway and after their
 * end, which makes the number of frames or seconds run part of each expectation.
 */
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/Sprite.h"
#include "game/hud/screens/HUDClip.h"
#include "game/hud/screens/HUDWarnings.h"
#include "game/hud/widgets/AnimatedNumericalText.h"
#include "game/hud/widgets/FillProgressBar.h"
#include "game/hud/widgets/KillBar.h"
#include "support/WidgetTest.h"

namespace {

using HudWidgetsTest = WidgetTest;

TEST_F(HudWidgetsTest, TheNewestWarningShowsAndSpottedStaysUntilNobodyIsAlerted) {
    Build(
        R"({"name": "Warnings", "children": [{"name": "Body"}, {"name": "Missed"}, {"name": "Spotted"}], "components": [
        {"$type": "HUDWarnings", "_cautionBody": "Body", "_cautionMissed": "Missed", "_spotted": "Spotted"}]})");
    auto& warnings = Get<HUDWarnings>("Warnings");
    // Joins the names of the active signs, so a comparison with one name also proves that the
    // others are hidden.
    const auto shown = [this] {
        std::string names;
        for (const auto& sign : Named("Warnings").Children()) names += sign->IsActiveSelf() ? sign->Name() : "";
        return names;
    };

    warnings.AddWarning(WarningType::CautionBody, 1);
    warnings.AddWarning(WarningType::CautionMissed, 2);
    // The second argument identifies who raised the warning. This call uses 1 again, and the sign
    // of 2 still shows until 2 is removed.
    warnings.AddWarning(WarningType::Spotted, 1);
    EXPECT_EQ(shown(), "Missed");
    warnings.RemoveWarning(2);
    EXPECT_EQ(shown(), "Spotted");
    warnings.AddWarning(WarningType::CautionBody, 3);
    // The only one left is 3, which raised just CautionBody, yet Spotted stays up until 3 is gone
    // too.
    warnings.RemoveWarning(1);
    EXPECT_EQ(shown(), "Spotted");
    warnings.RemoveWarning(3);
    EXPECT_EQ(shown(), "");
}

TEST_F(HudWidgetsTest, TheClipLaysOutASlotForEachCartridge) {
    // {0} takes the rounds left and {1} the clip size. The two forms differ so that the label text
    // reveals which key was used.
    AddFile("Texts/Clip.json", R"({"Clip_1": {"English": "{0}/{1}"}, "Clip_2": {"English": "{0} of {1}"}})");
    Build(R"({"name": "Clip", "components": [{"$type": "Label"},
            {"$type": "HUDClip", "_ammoClip": "Slots", "clipNumKey": "Clip", "clipNumLabel": "."}],
        "children": [{"name": "Slots", "components": [{"$type": "UIList", "_minSize": 100, "_alignment": "End", "_customOffset": [7, 9]}],
            "children": [{"name": "Slot", "components": [{"$type": "Widget"}], "children": [
                {"name": "Bullet", "components": [{"$type": "Widget"}]}, {"name": "Empty", "components": [{"$type": "Widget"}]}]}]}]})");
    auto& clip = Get<HUDClip>("Clip");
    const engine::SceneObject& slots = Named("Slots");

    // Grows to eight slots and then shrinks to three, so the surplus slots have to be removed
    // again.
    clip.SetClipSize(8);
    clip.SetClipSize(3);
    clip.SetAmmoInfo(2);
    ASSERT_EQ(slots.ChildCount(), 3);
    EXPECT_EQ(slots.Child(1).LocalPosition().x, -50);
    // Two rounds in three slots: indices 0 and 1 show a bullet, index 2 does not.
    EXPECT_TRUE(slots.Child(1).FindChild("Bullet")->IsActiveSelf());
    EXPECT_FALSE(slots.Child(2).FindChild("Bullet")->IsActiveSelf());
    EXPECT_EQ(Get<engine::Label>("Clip").Text(), "2/3");

    clip.SetClipSize(2);
    clip.SetAmmoInfo(0);
    EXPECT_EQ(slots.Child(0).LocalPosition().x, 9);
    EXPECT_EQ(Get<engine::Label>("Clip").Text(), "0 of 2");

    // A clip of none keeps no slot; a later clip has none to copy and still shows its count.
    clip.SetClipSize(0);
    EXPECT_EQ(slots.ChildCount(), 0);
    EXPECT_EQ(Get<engine::Label>("Clip").Text(), "0 of 0");
    // Setting the size also fills the clip, so the label reads 4/4 without a call to SetAmmoInfo.
    clip.SetClipSize(4);
    EXPECT_EQ(slots.ChildCount(), 0);
    EXPECT_EQ(Get<engine::Label>("Clip").Text(), "4/4");
}

TEST_F(HudWidgetsTest, ANumberCountsByFramesAndEndsWithItsBonus) {
    Build(
        R"({"name": "Number", "components": [{"$type": "Label"}, {"$type": "AnimatedNumericalText", "_stringFormat": "{0:N0}"}]})");
    auto& number = Get<AnimatedNumericalText>("Number");
    // Gives the count a known start; SetValue then runs from 0.
    number.SetNonAnimatedValue(0);
    number.SetValue(2000, 1, 40);
    // Frame 25 is halfway through the count, hence 1,000 of 2,000.
    RunFrames(25);
    EXPECT_EQ(Get<engine::Label>("Number").Text(), "1,000");
    RunFrames(26);
    // The bonus of 40 is written behind the total, not added to it.
    EXPECT_EQ(Get<engine::Label>("Number").Text(), "2,000 + 40");
}

TEST_F(HudWidgetsTest, TheHealthBarTrailsByOneRealSecond) {
    Build(R"({"name": "Bar", "components": [{"$type": "FillProgressBar", "_fill": "Front", "_fillContent": "Trail"}],
        "children": [{"name": "Trail", "components": [{"$type": "Sprite"}]}, {"name": "Front", "components": [{"$type": "Sprite"}]}]})");
    // Game time stands still, so the trail can only move if it follows real time.
    engine::Time::SetScale(0);
    Get<FillProgressBar>("Bar").Refresh(100, 100);
    Get<FillProgressBar>("Bar").Refresh(50, 100);
    EXPECT_EQ(Get<engine::Sprite>("Front").FillAmount(), 0.5f);
    RunSeconds(0.5);
    // The trail goes from 1 to 0.5 within a second, so half a second in it stands at 1 - 0.5 * 0.5
    // = 0.75.
    EXPECT_NEAR(Get<engine::Sprite>("Trail").FillAmount(), 0.75f, 0.02f);
    RunSeconds(2);
    EXPECT_EQ(Get<engine::Sprite>("Trail").FillAmount(), 0.5f);
}

TEST_F(HudWidgetsTest, TheKillBarAdvancesWhenItsCoinLandsAndNeverGoesBack) {
    MountContent();
    Make<EventManager>();
    Build(R"({"name": "Bar", "children": [{"name": "From"}, {"name": "To", "position": [100, 0, 0]}, {"name": "Flash"}],
        "components": [{"$type": "Label"}, {"$type": "GameScreen.KillBar", "_labelCaption": ".", "_progressBarImage": "Fill",
            "_coinOrigin": "From", "_coinTarget": "To", "_coinTemplate": "@Hud/SkullCoin", "_flashOrigin": "Flash", "_flashTarget": "Flash"}]},
        {"name": "Fill", "components": [{"$type": "CanvasImage"}]})");
    auto& bar = Get<GameScreen::KillBar>("Bar");
    const auto caption = [this] { return Get<engine::Label>("Bar").Text(); };
    bar.Setup(4);
    bar.UpdateProgress(2, 4, 0);
    // A lower number after a higher one must be ignored; the caption ends at 2, not 1.
    bar.UpdateProgress(1, 4, 0);
    RunSeconds(0.7);
    // The coins are still on their way, so the caption has not moved yet.
    EXPECT_EQ(Named("From").ChildCount(), 2);
    EXPECT_EQ(caption(), "0 / 4");
    RunSeconds(2);
    EXPECT_EQ(caption(), "2 / 4");

    EventManager::ThrowEvent(EventManager::EventType::WinMission);
    // Once the mission is won the bar does not wait for a flight: 0.2 seconds later the caption is
    // final and no coin is left.
    bar.UpdateProgress(4, 4, 0.1f);
    RunSeconds(0.2);
    EXPECT_EQ(Named("From").ChildCount(), 0);
    EXPECT_EQ(caption(), "4 / 4");
}

}  // namespace
