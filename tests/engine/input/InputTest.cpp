/*
 * Feeds raw touches and keys into the input device and reads back what the game sees. Events are
 * queued as they come, and nothing shows until a frame begins. The device gives a finger one phase
 * per frame, so events that come faster are spread over the frames that follow.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include "engine/input/InputDevice.h"

namespace engine {
namespace {

TEST(Input, TwoTapsWithinOneFrameAreSeenOnePhaseAtATime) {
    InputDevice& device = InputDevice::Current();
    // Both taps of the same finger are over before the first frame begins. Showing just the latest
    // state would lose them, so four events take four frames.
    for (const float x : {10.0f, 20.0f}) {
        device.BeginTouch(0, {x, 0});
        device.EndTouch(0);
    }
    for (const auto& [phase, x] : {std::pair{TouchPhase::Began, 10},
                                   {TouchPhase::Ended, 10},
                                   {TouchPhase::Began, 20},
                                   {TouchPhase::Ended, 20}}) {
        device.BeginFrame();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::FindTouch(0)->phase, phase);
        EXPECT_EQ(Input::FindTouch(0)->position.x, x);
    }
    device.BeginFrame();
    EXPECT_EQ(Input::FindTouch(0), nullptr);
}

TEST(Input, SumsTheMotionOfAFrameForEachFinger) {
    InputDevice& device = InputDevice::Current();
    device.BeginTouch(0, {0, 0});
    device.BeginTouch(4, {50, 50});
    device.BeginFrame();
    // The first move adds (3, 1) and the second (7, -3), together (10, -2). The frame begun before
    // them has already taken up the start of the touches.
    device.MoveTouch(0, {3, 1});
    device.MoveTouch(0, {10, -2});
    device.BeginFrame();
    EXPECT_EQ(Input::FindTouch(0)->delta, Vector2(10, -2));
    EXPECT_EQ(Input::FindTouch(4)->phase, TouchPhase::Stationary);
}

TEST(Input, OnlyTheBackKeyReachesTheGameWithoutDebugKeys) {
    InputDevice& device = InputDevice::Current();
    device.PressKey(Key::Escape);
    device.PressKey(Key::G);
    device.BeginFrame();
    EXPECT_TRUE(Input::KeyDown(Key::Escape));
    EXPECT_FALSE(Input::KeyDown(Key::G));
    // The switch applies when a key is asked for: the press of G was recorded in this same frame
    // and shows without a new one.
    device.SetDebugKeys(true);
    EXPECT_TRUE(Input::KeyDown(Key::G));
}

TEST(Input, LosingTheFocusCancelsTouchesAndReleasesKeys) {
    InputDevice& device = InputDevice::Current();
    device.BeginTouch(0, {0, 0});
    device.PressKey(Key::Space);
    device.ReleaseAll();
    // The touch and the key also began since the last frame, so the first frame shows them
    // beginning and the second shows the cancel and the release.
    device.BeginFrame();
    device.BeginFrame();
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Canceled);
    EXPECT_THAT(device.Frame().keysUp, testing::ElementsAre(Key::Space));
    EXPECT_THAT(device.Frame().keysHeld, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
