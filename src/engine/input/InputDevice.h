#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

/// Everything that was reported for one frame, with no key held back.
struct InputFrame {
    std::vector<Touch> touches;
    std::set<Key> keysDown, keysUp, keysHeld;
    /// UTF-8; a backspace is '\b'.
    std::string typed;
    /// In notches, away from the player.
    float wheel = 0;
    /// Where the mouse is, if there is one over the window.
    std::optional<Vector2> hover;
    Vector2 pointer;
    /// A device lying on its back.
    Vector3 acceleration{0, 0, -1};
};

/// Where a platform, a script or a test reports input. Reports are queued and become the next frame's `Input`. A
/// finger or key changes state at most once a frame, so even the briefest tap is seen as a press and then a release.
class InputDevice {
public:
    static InputDevice& Current();

    void BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId);
    /// Lifts a finger without a click.
    void CancelTouch(int fingerId);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void Type(std::string text);
    void TurnWheel(float notches);
    void Hover(std::optional<Vector2> position);
    void SetAcceleration(Vector3 acceleration) { _frame.acceleration = acceleration; }
    /// Cancels every touch and releases every key, as when the window loses the focus.
    void ReleaseAll();

    bool DebugKeys() const { return _debugKeys; }
    void SetDebugKeys(bool on) { _debugKeys = on; }

    /// While something of the platform's lies over the game, its keys work only controls. Calls come in pairs.
    void CoverGame(bool covered) { _covers += covered ? 1 : -1; }
    bool IsGameCovered() const { return _covers > 0; }

    /// The finger whose drag must not end at the window's edge. The widgets ask, the platform obliges.
    std::optional<int> CapturedFinger() const { return _capturedFinger; }
    void SetCapturedFinger(std::optional<int> fingerId) { _capturedFinger = fingerId; }
    /// Whether a text field has the focus, so that a phone should show its keyboard.
    bool WantsText() const { return _wantsText; }
    void SetWantsText(bool wanted) { _wantsText = wanted; }

    void BeginFrame();
    const InputFrame& Frame() const { return _frame; }

private:
    struct Report {
        enum Kind { Begin, Move, End, Cancel, Press, Release, ReleaseAll, Text, Wheel } kind;
        int fingerId = 0;
        Key key = Key::None;
        Vector2 position{};
        std::string text{};
    };

    void ForgetLastFrame();
    /// False when the report has to wait for the next frame.
    bool Apply(const Report& report);
    bool ApplyTouch(const Report& report);
    bool ApplyKey(Key key, bool down);
    bool ApplyReleaseAll();

    std::deque<Report> _reports;
    InputFrame _frame;
    std::optional<int> _capturedFinger;
    int _covers = 0;
    bool _debugKeys = false;
    bool _wantsText = false;
};

}  // namespace engine
