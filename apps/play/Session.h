#pragma once

#include <functional>

#include "apps/play/DriveOptions.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "platform/desktop/DesktopHost.h"

namespace drive {

/// One run of the game on a virtual clock: what commands work with. Running frames throws once a callback has failed.
class Session {
public:
    /// The finger that scripts use for what a mouse would do.
    static constexpr int Finger = 0;
    static constexpr float PatienceSeconds = 60;

    explicit Session(const DriveOptions& options);
    ~Session();

    void RunFrames(int count = 1, bool draw = false);
    void RunSeconds(float seconds);
    /// As a player who puts the game aside for that long, and comes back to it.
    void Away(engine::TimeSpan span);
    /// Throws `failure` when the condition still does not hold after that long.
    void RunUntil(const std::function<bool()>& condition, const std::string& failure, float seconds = PatienceSeconds);
    /// Presses and lifts at one pixel, then lets three frames pass.
    void Tap(engine::Vector2 point);
    /// Presses at one pixel, moves to another in that time, rests for a moment and lifts.
    void Drag(engine::Vector2 from, engine::Vector2 to, float seconds, int finger = Finger);

    /// Whether every frame is drawn, or only those that ask for it.
    void SetDrawEveryFrame(bool draw) { _drawEveryFrame = draw; }
    bool DrawsEveryFrame() const { return _drawEveryFrame; }
    /// Hears the wall-clock time of each frame from now on, drawing included; null to stop.
    void TimeFrames(std::function<void(double seconds)> listener) { _frameTimer = std::move(listener); }
    /// Calls the watcher after every frame from now on, once the frame is as it would be drawn.
    void WatchFrames(std::function<void()> watcher) { _frameWatchers.push_back(std::move(watcher)); }

    /// Null with --no-draw.
    engine::GlRenderer* Renderer() { return _host->Renderer(); }
    engine::ManualClock& Clock() { return _clock; }

    /// Whether the game has asked to quit, or the script has ended it.
    bool IsOver() const;
    /// Quits the game in order. Throws when that fails.
    void Quit();
    /// Quits, and has a new process play the rest of the script.
    void Restart();
    bool WantsRestart() const { return _wantsRestart; }

private:
    void ThrowIfFaulted();

    engine::ManualClock& _clock;
    std::optional<platform::DesktopHost> _host;
    bool _drawEveryFrame;
    bool _wantsRestart = false;
    std::vector<std::string> _faults;
    std::function<void(double)> _frameTimer;
    std::vector<std::function<void()>> _frameWatchers;
    int _logToken = 0;
};

}  // namespace drive
