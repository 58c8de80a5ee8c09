/*
 * Runs the game until the world asks to quit: each turn fits the screen to the window, handles
 * waiting SDL events, runs one frame and sleeps until the next is due. While the world is paused
 * no frame runs and the loop only waits for events. The full-screen shortcut is kept from the
 * input; other events go to it first and may then quit, pause or resize.
 */
#include "platform/desktop/MainLoop.h"

#include <SDL.h>

#include <thread>

#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GameWindow.h"

namespace platform {
namespace {

/// Holds when the game names no rate and the display does not pace the frames.
constexpr int kHighestFrameRate = 240;
constexpr int kPausedPollMilliseconds = 100;

bool IsFullscreenShortcut(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
}

}  // namespace

MainLoop::MainLoop(DesktopHost& host) : _host(host), _window(*host.Window()) {}

void MainLoop::Run() {
    _window.Show();
    const engine::World& world = _host.World();
    while (!world.IsQuitRequested()) {
        SDL_Event event;
        if (world.IsPaused()) {
            // The timeout lets the loop notice within about 100 ms a quit or an end of the pause
            // that comes without an event.
            if (SDL_WaitEventTimeout(&event, kPausedPollMilliseconds)) Handle(event);
            continue;
        }
        FitScreen();
        while (SDL_PollEvent(&event)) Handle(event);
        // The events just handled may have paused or ended the game, so the state is asked again
        // before a frame runs.
        if (world.IsPaused() || world.IsQuitRequested()) continue;
        RunFrame();
        WaitForNextFrame();
    }
}

void MainLoop::Handle(const SDL_Event& event) {
    if (IsFullscreenShortcut(event)) {
        // A held key repeats; only its first press toggles, but the repeats are swallowed too.
        if (!event.key.repeat) _window.ToggleFullscreen();
        return;
    }
    _input.Handle(event);
    if (event.type == SDL_QUIT) _host.World().RequestQuit();
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return _host.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return _host.SetPaused(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FitScreen();
        default: return;
    }
}

void MainLoop::FitScreen() {
    const glm::ivec2 pixels = _window.PixelSize();
    engine::Screen::SetSize(pixels.x, pixels.y);
    _input.SetSizes(_window.Size(), pixels);
}

void MainLoop::RunFrame() {
    _input.UpdateCapture();
    const auto now = SteadyClock::now();
    _host.Frame(std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count());
    _window.Present();
}

void MainLoop::WaitForNextFrame() {
    const int target = engine::Time::TargetFrameRate();
    const auto period = SteadyClock::duration(std::chrono::seconds(1)) / (target > 0 ? target : kHighestFrameRate);
    // Deadlines follow one another so that the rate is exact, but time lost to a slow frame is not made up.
    _nextFrame = std::max(_nextFrame + period, SteadyClock::now());
    // With a 10 ms period and a deadline of 100, arriving at 103 waits until 110. Arriving at 125
    // moves the deadline to 125, so the wait ends at once.
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace platform
