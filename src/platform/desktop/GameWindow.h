#pragma once

#include <memory>

#include "engine/core/Math.h"

struct SDL_Window;

namespace platform {

struct LaunchOptions;

/// The SDL window and its OpenGL ES 3.0 context. It starts hidden.
class GameWindow {
public:
    /// Throws when there is no display or no such context.
    explicit GameWindow(const LaunchOptions& options);

    void Show();
    void ToggleFullscreen();
    void Present();

    /// The size in which SDL reports the mouse; on a HiDPI display it is smaller than the size in pixels.
    glm::ivec2 Size() const;
    glm::ivec2 PixelSize() const;

private:
    void SetFullscreen(bool fullscreen);

    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    /// Where the window stood and how large it was before it went full screen.
    glm::ivec4 _windowed{0};
};

}  // namespace platform
