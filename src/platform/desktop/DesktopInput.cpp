/*
 * Turns SDL events into calls on the engine's input device, converting positions from SDL's
 * downward y to pixels counted upward from the bottom left. Handle sorts the events by type; the
 * mouse drives one fixed finger id, and real touches take free ids above it. UpdateCapture then
 * decides, from the button and the finger the device has captured, whether the cursor is hidden
 * and whether motion is relative, which changes how HandleMotion reads later events. SetSizes has
 * to supply real sizes before positions mean anything.
 */
#include "platform/desktop/DesktopInput.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

using engine::Key;
using engine::Vector2;

/// In pixels.
constexpr float CaptureEdgeMargin = 24;

// Relies on Key listing the digits 1 to 9, and the letters, in order and without gaps: the 3 key
// lies two steps after SDL_SCANCODE_1 and gives Digit1 + 2.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

Key ToKey(const SDL_Keysym& key) {
    // Digits go by position, since some layouts reach them only with Shift.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
        return KeyAfter(Key::Digit1, key.scancode - SDL_SCANCODE_1);
    }
    // Letters go by symbol and so follow the player's layout.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return KeyAfter(Key::A, key.sym - SDLK_a);
    switch (key.sym) {
        // Zero cannot join the range above, because its scancode follows that of 9 instead of
        // preceding that of 1.
        case SDLK_0: return Key::Digit0;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_LCTRL: return Key::LeftControl;
        default: return Key::None;
    }
}

}  // namespace

void DesktopInput::SetSizes(Vector2 window, Vector2 screen) {
    // ToScreen and HandleMotion divide by this, so a size of zero must not get in.
    _window = glm::max(window, Vector2(1));
    _screen = screen;
}

void DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event); break;
        case SDL_MOUSEMOTION: HandleMotion(event); break;
        case SDL_MOUSEWHEEL: _device.TurnWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_TEXTINPUT: _device.Type(event.text.text); break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        default: break;
    }
}

// Once relative, the mouse stays so until the capture ends, even if _mouse moves back inside the
// margin. The fields keep the previous state until the last two lines, so SDL is called only on a
// change.
void DesktopInput::UpdateCapture() {
    const bool captured = _mouseDown && _device.CapturedFinger() == MouseFinger;
    // Relative motion only from the edge on: tablets, remote desktops and virtual machines report it badly.
    const bool relative = captured && (_relative || IsNearEdge(_mouse));
    if (captured != _captured) SDL_ShowCursor(captured ? SDL_DISABLE : SDL_ENABLE);
    if (relative != _relative) SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE);
    // Comes after relative mode has been switched off, and uses window units, as SDL expects here.
    if (_relative && !relative) SDL_WarpMouseInWindow(nullptr, _pressedAt.x, _pressedAt.y);
    _captured = captured;
    _relative = relative;
}

// Takes the middle of the window's pixel and flips y: with a window of 800x600 on 1600x1200
// pixels, (0, 0) becomes (0.5, 599.5) * 2 = (1, 1199).
Vector2 DesktopInput::ToScreen(int x, int y) const {
    return Vector2(x + 0.5f, _window.y - y - 0.5f) * _screen / _window;
}

// Also true beyond the screen. On a screen 1600 pixels wide, x = 10 and x = 1580 both count as
// near.
bool DesktopInput::IsNearEdge(Vector2 position) const {
    return !engine::Rect::FromCorners(Vector2(CaptureEdgeMargin), _screen - CaptureEdgeMargin).Contains(position);
}

void DesktopInput::HandleButton(const SDL_Event& event) {
    // SDL can report a touch as a mouse event as well; HandleFinger takes care of touches, so they
    // would count twice.
    if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
    _mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
    if (!_mouseDown) return _device.EndTouch(MouseFinger);
    _pressedAt = {event.button.x, event.button.y};
    _mouse = ToScreen(event.button.x, event.button.y);
    _device.BeginTouch(MouseFinger, _mouse);
}

void DesktopInput::HandleMotion(const SDL_Event& event) {
    const SDL_MouseMotionEvent& motion = event.motion;
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    // Relative steps add up, scaled to pixels and with y flipped: at two pixels per window unit, a
    // step of (3, -5) adds (6, 10).
    _mouse = _relative ? _mouse + Vector2(motion.xrel, -motion.yrel) * _screen / _window : ToScreen(motion.x, motion.y);
    _device.Hover(_mouse);
    if (_mouseDown) _device.MoveTouch(MouseFinger, _mouse);
}

void DesktopInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const Vector2 position = Vector2(finger.x, 1 - finger.y) * _screen;
    if (event.type == SDL_FINGERDOWN) {
        // If SDL's id is still in the map, emplace keeps the number it had.
        _device.BeginTouch(_fingers.emplace(finger.fingerId, FreeFingerId()).first->second, position);
        return;
    }
    const auto known = _fingers.find(finger.fingerId);
    // A finger forgotten when the focus was lost may still move or lift, but has no touch left to
    // end.
    if (known == _fingers.end()) return;
    _device.MoveTouch(known->second, position);
    if (event.type == SDL_FINGERUP) {
        _device.EndTouch(known->second);
        _fingers.erase(known);
    }
}

void DesktopInput::HandleKey(const SDL_Event& event) {
    const Key key = ToKey(event.key.keysym);
    if (key == Key::None) return;
    if (event.type == SDL_KEYUP) return _device.ReleaseKey(key);
    if (!event.key.repeat) _device.PressKey(key);
    // SDL's text events do not carry Backspace, so it is typed here, on key repeats too, while
    // PressKey hears only the first press.
    if (key == Key::Backspace) _device.Type("\b");
}

void DesktopInput::HandleWindow(const SDL_Event& event) {
    if (event.window.event == SDL_WINDOWEVENT_LEAVE) _device.Hover(std::nullopt);
    if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    // The matching releases may never arrive once the focus has gone, so everything is let go now.
    // The next UpdateCapture finds _mouseDown false and gives the cursor back.
    _device.ReleaseAll();
    _mouseDown = false;
    _fingers.clear();
}

// Picks the lowest free number: with 1 and 2 down, lifting 1 lets the next finger have 1 again.
int DesktopInput::FreeFingerId() const {
    int id = MouseFinger + 1;
    while (std::ranges::any_of(_fingers, [&](const auto& finger) { return finger.second == id; })) ++id;
    return id;
}

}  // namespace platform
