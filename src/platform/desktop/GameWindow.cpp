#include "platform/desktop/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/desktop/launch/LaunchOptions.h"

namespace platform {
namespace {

constexpr glm::ivec2 kSmallestWindow{640, 360};

[[noreturn]] void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Window* CreateHiddenWindow(const LaunchOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow("Kelvora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, flags);
    if (!window) ThrowSdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window, std::min(options.width, kSmallestWindow.x),
                             std::min(options.height, kSmallestWindow.y));
    return window;
}

}  // namespace

GameWindow::Video::Video(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Left to itself, SDL would fall back to drawing off-screen, and the game would run unseen.
    if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    if (!driverChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // A script is interrupted like any other program; a player's Ctrl+C becomes an orderly quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("cannot open the display");
}

GameWindow::Video::~Video() {
    SDL_Quit();
}

GameWindow::GameWindow(const LaunchOptions& options)
    : _video(options.offscreen),
      _window(CreateHiddenWindow(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) ThrowSdlError("OpenGL ES 3.0 is not available");
    // Adaptive sync lets a late frame through instead of halving the rate.
    if (!options.offscreen && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (options.fullscreen && !options.offscreen) SetFullscreen(true);
}

void GameWindow::Show() {
    SDL_ShowWindow(_window.get());
}

void GameWindow::ToggleFullscreen() {
    SetFullscreen((SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) == 0);
}

void GameWindow::SetFullscreen(bool fullscreen) {
    SDL_Window* window = _window.get();
    if (!fullscreen) {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, _windowed.z, _windowed.w);
        SDL_SetWindowPosition(window, _windowed.x, _windowed.y);
        return;
    }
    SDL_GetWindowPosition(window, &_windowed.x, &_windowed.y);
    SDL_GetWindowSize(window, &_windowed.z, &_windowed.w);
    // Without a window manager nothing would make the window as large as the screen, and the interface would be laid
    // out for the screen inside a window of the old size; so the window is first given the screen's place and size.
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen) == 0) {
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(_window.get());
}

glm::ivec2 GameWindow::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 GameWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

}  // namespace platform
