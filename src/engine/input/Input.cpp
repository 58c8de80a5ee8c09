/*
 * Answers the game's questions from the current InputDevice's frame and stores nothing itself.
 * Touches and the pointer are passed on as they are, while the key queries first go through
 * ReachesGame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputDevice.h"

namespace engine::Input {
namespace {

const InputFrame& Frame() {
    return InputDevice::Current().Frame();
}

// A covered game sees no key at all, Escape included.
bool ReachesGame(Key key) {
    const InputDevice& device = InputDevice::Current();
    return !device.IsGameCovered() && (key == Key::Escape || device.DebugKeys());
}

}  // namespace

std::span<const Touch> Touches() {
    return Frame().touches;
}

// The pointer leads into the frame's own list, so it must not be kept past the next BeginFrame.
const Touch* FindTouch(int fingerId) {
    const auto found = std::ranges::find(Frame().touches, fingerId, &Touch::fingerId);
    return found == Frame().touches.end() ? nullptr : &*found;
}

Vector2 PointerPosition() {
    return Frame().pointer;
}

bool KeyDown(Key key) {
    return ReachesGame(key) && Frame().keysDown.contains(key);
}

bool KeyUp(Key key) {
    return ReachesGame(key) && Frame().keysUp.contains(key);
}

bool KeyHeld(Key key) {
    return ReachesGame(key) && Frame().keysHeld.contains(key);
}

Vector3 Acceleration() {
    return Frame().acceleration;
}

}  // namespace engine::Input
