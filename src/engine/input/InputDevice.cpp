/*
 * Queues what is reported and turns it into one InputFrame per BeginFrame call. Each frame first
 * drops the one-frame facts of the last, then applies reports in order until one has to wait. That
 * report and all behind it stay queued, so the order of events is kept across frames. Hovering and
 * acceleration skip the queue and change the frame at once.
 */
#include "engine/input/InputDevice.h"

#include <algorithm>

namespace engine {

InputDevice& InputDevice::Current() {
    static InputDevice device;
    return device;
}

void InputDevice::BeginTouch(int fingerId, Vector2 position) {
    _reports.push_back({.kind = Report::Begin, .fingerId = fingerId, .position = position});
}

void InputDevice::MoveTouch(int fingerId, Vector2 position) {
    _reports.push_back({.kind = Report::Move, .fingerId = fingerId, .position = position});
}

void InputDevice::EndTouch(int fingerId) {
    _reports.push_back({.kind = Report::End, .fingerId = fingerId});
}

void InputDevice::CancelTouch(int fingerId) {
    _reports.push_back({.kind = Report::Cancel, .fingerId = fingerId});
}

void InputDevice::PressKey(Key key) {
    _reports.push_back({.kind = Report::Press, .key = key});
}

void InputDevice::ReleaseKey(Key key) {
    _reports.push_back({.kind = Report::Release, .key = key});
}

void InputDevice::Type(std::string text) {
    _reports.push_back({.kind = Report::Text, .text = std::move(text)});
}

void InputDevice::TurnWheel(float notches) {
    // The notches travel in `position.y`, where Apply reads them back.
    _reports.push_back({.kind = Report::Wheel, .position = {0, notches}});
}

void InputDevice::Hover(std::optional<Vector2> position) {
    _frame.hover = position;
}

void InputDevice::ReleaseAll() {
    _reports.push_back({.kind = Report::ReleaseAll});
}

// Must run once per frame, before the game reads its input. A key pressed and released between two
// calls shows as down in the first frame; its release waits for the second.
void InputDevice::BeginFrame() {
    ForgetLastFrame();
    while (!_reports.empty() && Apply(_reports.front())) _reports.pop_front();
    // Without touches the pointer keeps its last position.
    if (!_frame.touches.empty()) _frame.pointer = _frame.touches.front().position;
}

void InputDevice::ForgetLastFrame() {
    // Lifted touches are removed here and not when they lift, so that the game sees their final
    // phase for one frame.
    std::erase_if(_frame.touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : _frame.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // `keysHeld` is left alone: it carries over until a release.
    _frame.keysDown.clear();
    _frame.keysUp.clear();
    _frame.typed.clear();
    _frame.wheel = 0;
}

bool InputDevice::Apply(const Report& report) {
    switch (report.kind) {
        case Report::Press: return ApplyKey(report.key, true);
        case Report::Release: return ApplyKey(report.key, false);
        case Report::ReleaseAll: return ApplyReleaseAll();
        case Report::Text: _frame.typed += report.text; return true;
        case Report::Wheel: _frame.wheel += report.position.y; return true;
        default: return ApplyTouch(report);
    }
}

bool InputDevice::ApplyTouch(const Report& report) {
    const auto touch = std::ranges::find(_frame.touches, report.fingerId, &Touch::fingerId);
    if (touch == _frame.touches.end()) {
        if (report.kind == Report::Begin) {
            _frame.touches.push_back({report.fingerId, TouchPhase::Began, report.position, {}});
        }
        // A move or an end for a finger that is not listed is dropped. Returning false would block
        // the queue for good.
        return true;
    }
    // A touch that began in this frame keeps its phase until the next, so even its moves wait.
    // After a lift, a new touch with the same finger waits until the old entry is gone.
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;

    if (report.kind == Report::End || report.kind == Report::Cancel) {
        touch->phase = report.kind == Report::End ? TouchPhase::Ended : TouchPhase::Canceled;
    } else if (report.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Several moves in one frame add up: from x = 0 to 3 and then to 5 gives a delta of 5. A
        // second Begin for a listed finger is also treated as a move.
        touch->delta += report.position - touch->position;
        touch->position = report.position;
    }
    return true;
}

bool InputDevice::ApplyKey(Key key, bool down) {
    // Repeated presses of a held key, and releases of one that is up, are consumed without effect.
    if (_frame.keysHeld.contains(key) == down) return true;
    if (_frame.keysDown.contains(key) || _frame.keysUp.contains(key)) return false;
    if (down) {
        _frame.keysHeld.insert(key);
        _frame.keysDown.insert(key);
    } else {
        _frame.keysHeld.erase(key);
        _frame.keysUp.insert(key);
    }
    return true;
}

bool InputDevice::ApplyReleaseAll() {
    const auto justBegan = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    // Waits a frame if something has just gone down, since cancelling it now would hide its
    // beginning from the game.
    if (!_frame.keysDown.empty() || std::ranges::any_of(_frame.touches, justBegan)) return false;
    for (Touch& touch : _frame.touches) {
        if (!touch.IsLifted()) touch.phase = TouchPhase::Canceled;
    }
    // Moves every held key across and leaves `keysHeld` empty. The two sets share no key, because
    // ApplyKey erases a key from one before adding it to the other.
    _frame.keysUp.merge(_frame.keysHeld);
    return true;
}

}  // namespace engine
