#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

NAMED_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// A finger on the screen, in pixels from the bottom left. It is listed for the last time in the frame it lifts.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Since the previous frame.
    Vector2 delta;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player's hands do in this frame. On a desktop the mouse is one more finger.
namespace Input {

std::span<const Touch> Touches();
/// Null when no such finger is on the screen.
const Touch* FindTouch(int fingerId);
/// Where the first finger is, or was last.
Vector2 PointerPosition();

/// Went down, went up, is down. Of all keys a phone has only `Key::Escape`: the others read false unless debug keys
/// are switched on.
bool KeyDown(Key key);
bool KeyUp(Key key);
bool KeyHeld(Key key);

/// In units of gravity, in the screen's axes.
Vector3 Acceleration();

}  // namespace Input
}  // namespace engine
