/*
 * Builds small scene objects from JSON under the menus' root and checks two components on them: a
 * gate that counts down a span of time, and a loader that places a resource as a child. Place
 * spawns the object with its two children and runs frames before it returns, so a test can read
 * the component's first effects at once through Left and Shown.
 */
#include "game/app/time/AppDateTime.h"
#include "game/menus/gates/TimeGateDisplay.h"
#include "game/services/friends/FriendCell.h"
#include "support/MenusTest.h"

namespace {

struct SmallMenuComponents : MenusTest {
    /// An object named `name` under the menus' root with `component`, a "Left" label and a "Closed" object.
    engine::Ref<engine::SceneObject> Place(const std::string& name, const std::string& component) {
        // The component text is pasted unchanged into a JSON array, so it must be a well-formed
        // object itself. Gates refer to the two children by their names, Closed and Left.
        const auto object = Spawn(R"({"name": ")" + name + R"(", "components": [)" + component + R"(],
            "children": [{"name": "Closed"},
                {"name": "Left", "components": [{"$type": "Widget"}, {"$type": "Label"}]}]})");
        object->SetParent(&*root, engine::KeepPose::Local);
        RunFrames();
        return object;
    }
    static std::string Left(const engine::SceneObject& gate) {
        return gate.FindChild("Left")->GetComponent<engine::TextFace>()->Text();
    }
    // Reads the child's own active flag, whatever the state of its parents.
    static bool Shown(const engine::SceneObject& gate, std::string_view child) {
        return gate.FindChild(child)->IsActiveSelf();
    }
};

TEST_F(SmallMenuComponents, ATimeGateCountsDownTheProfilesAgeOrThePlayingTimeAndKeepsCountingOnceOpen) {
    StartGame();
    const auto day = Place("Day", R"({"$type": "Menu.TimeGateDisplay", "_timeSpan": {"_days": 1},
        "_remainingTimeObject": "Closed", "_remainingTimeLabel": "Left"})");
    const auto none = Place("None", R"({"$type": "Menu.TimeGateDisplay",
        "_remainingTimeObject": "Closed", "_remainingTimeLabel": "Left"})");
    const auto played = Place("Played", R"({"$type": "Menu.TimeGateDisplay", "_timeSpan": {"_minutes": 10},
        "_usePlayingTime": true, "_remainingTimeObject": "Closed", "_remainingTimeLabel": "Left"})");

    const auto dayGate = day->GetComponent<Menu::TimeGateDisplay>();
    EXPECT_TRUE(dayGate->IsValid());
    // The label below can be foretold only because the profile is less than a minute old: one day
    // less a few seconds is 23 hours, 59 minutes and some seconds, which reads "23h 59m".
    EXPECT_LT((AppDateTime::UtcNow() - User().CreationDateTime()).TotalMinutes(), 1);
    EXPECT_TRUE(Shown(*day, "Closed"));
    EXPECT_EQ(Left(*day), "23h 59m");

    // A gate of no time is open from the start, and its label reads what is past.
    EXPECT_FALSE(none->GetComponent<Menu::TimeGateDisplay>()->IsValid());
    EXPECT_FALSE(Shown(*none, "Closed"));
    EXPECT_NE(Left(*none), Left(*day));

    const auto playedGate = played->GetComponent<Menu::TimeGateDisplay>();
    // Only the difference is compared, so it does not matter how much playing time had gone by
    // before: 3 seconds of running must add 3, within 0.1. That is far short of the gate's 10
    // minutes, so Closed stays shown.
    const engine::TimeSpan before = playedGate->PassedTime();
    RunSeconds(3);
    EXPECT_NEAR((playedGate->PassedTime() - before).TotalSeconds(), 3, 0.1);
    EXPECT_TRUE(Shown(*played, "Closed"));
}

TEST_F(SmallMenuComponents, APlacedResourceComesAfterItsDelayAtItsPoseAndOnlyWhenItIsATemplate) {
    StartGame();
    const auto cell = Place("Cell", R"({"$type": "LoadRes", "delay": 1, "path": "UIPrefabs/FriendCell",
        "pos": [10, 20, 0], "rot": [0, 0, 90], "scale": [2, 2, 2]})");
    const auto picture = Place("Picture", R"({"$type": "LoadRes", "path": "Interface/Logo"})");
    const auto held = Place("Held", R"({"$type": "LoadRes", "path": "UIPrefabs/FriendCell", "isLoad": false})");

    // Half a second is within the cell's delay of 1; the next second brings it to about 1.5, past
    // the delay.
    RunSeconds(0.5);
    EXPECT_FALSE(cell->GetComponentInChildren<FriendCell>());
    RunSeconds(1);
    const auto placed = cell->GetComponentInChildren<FriendCell>();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Object().Parent(), &*cell);
    EXPECT_EQ(placed->Object().LocalPosition(), engine::Vector3(10, 20, 0));
    EXPECT_NEAR(placed->Object().LocalScale().x, 2, 1e-5);
    // Closed and Left were there from the start, so the placed cell is the third child.
    EXPECT_EQ(cell->ChildCount(), 3);

    RunSeconds(2);
    // Two children mean that nothing was added: the picture's path leads to a texture, not a
    // template, and the held one has isLoad false.
    EXPECT_EQ(picture->ChildCount(), 2);
    EXPECT_EQ(held->ChildCount(), 2);
}

}  // namespace
