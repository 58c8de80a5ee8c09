#pragma once

#include <cstdint>
#include <map>

#include "engine/input/InputDevice.h"

union SDL_Event;

namespace platform {

/// Presents a window's mouse, fingers and keyboard as a touch device: the left button is finger `MouseFinger`.
class DesktopInput {
public:
    static constexpr int MouseFinger = 0;

    explicit DesktopInput(engine::InputDevice& device = engine::InputDevice::Current()) : _device(device) {}

    /// `window` is the size in which SDL reports the mouse, `screen` the size in pixels.
    void SetSizes(engine::Vector2 window, engine::Vector2 screen);
    void Handle(const SDL_Event& event);
    /// Call once a frame, after the events: holds on to the mouse for as long as the widgets ask for it.
    void UpdateCapture();

private:
    engine::Vector2 ToScreen(int x, int y) const;
    bool IsNearEdge(engine::Vector2 position) const;
    void HandleButton(const SDL_Event& event);
    void HandleMotion(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    int FreeFingerId() const;

    engine::InputDevice& _device;
    engine::Vector2 _window{1, 1};
    engine::Vector2 _screen{1, 1};
    /// While the mouse is relative this runs on beyond the screen.
    engine::Vector2 _mouse{0, 0};
    /// In the window: where the cursor reappears after it has run into an edge.
    glm::ivec2 _pressedAt{0, 0};
    bool _mouseDown = false;
    bool _captured = false;
    bool _relative = false;
    /// SDL's finger ids are arbitrary; ours are small.
    std::map<int64_t, int> _fingers;
};

}  // namespace platform
