#pragma once

#include <chrono>

#include "platform/desktop/DesktopInput.h"

namespace platform {

class DesktopHost;
class GameWindow;

/// Plays the game on the real clock: window events in, frames out at the game's target rate.
class MainLoop {
public:
    /// The host must have a window.
    explicit MainLoop(DesktopHost& host);

    /// Returns when the game, the window or a signal asks to quit.
    void Run();

private:
    using SteadyClock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void FitScreen();
    void RunFrame();
    void WaitForNextFrame();

    DesktopHost& _host;
    GameWindow& _window;
    DesktopInput _input;
    SteadyClock::time_point _lastFrame = SteadyClock::now();
    SteadyClock::time_point _nextFrame = _lastFrame;
};

}  // namespace platform
