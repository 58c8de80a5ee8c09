/*
 * Feeds hand-made SDL events to DesktopInput and reads the resulting touches from the InputDevice
 * once BeginFrame has published them.
 */
#include "platform/desktop/DesktopInput.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(DesktopInput, TheMouseAndRealFingersBecomeTouchesInPixelsFromTheBottomLeft) {
    engine::InputDevice device;
    DesktopInput input(device);
    // There are two pixels to a window point. The mouse at (10, 20) counts from the middle of its
    // point: x is 10.5 * 2 = 21 and y is 720 - 20.5 * 2 = 679.
    input.SetSizes({640, 360}, {1280, 720});
    const auto press = [&](Uint32 mouse, Uint8 button) {
        SDL_Event event{};
        event.button = {SDL_MOUSEBUTTONDOWN, 0, 0, mouse, button, SDL_PRESSED, 1, 0, 10, 20};
        input.Handle(event);
    };
    press(0, SDL_BUTTON_RIGHT);
    // SDL also reports a finger as a mouse with this id. Taking both would count one finger twice.
    press(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT);
    device.BeginFrame();
    EXPECT_THAT(device.Frame().touches, testing::IsEmpty());

    press(0, SDL_BUTTON_LEFT);
    SDL_Event finger{};
    // Finger positions are fractions of the window: 0.25 * 1280 = 320 and 720 - 0.25 * 720 = 540.
    // The large SDL finger id becomes the small id 1.
    finger.tfinger = {SDL_FINGERDOWN, 0, 1, 987654321, 0.25f, 0.25f, 0, 0, 1, 0};
    input.Handle(finger);
    device.BeginFrame();
    const auto& touches = device.Frame().touches;
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].position, engine::Vector2(21, 679));
    EXPECT_EQ(touches[1].fingerId, 1);
    EXPECT_EQ(touches[1].position, engine::Vector2(320, 540));
}

}  // namespace
}  // namespace platform
