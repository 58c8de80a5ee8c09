/*
 * Steps the game frame by frame on a manual clock, so that a script's seconds do not depend on the
 * machine's speed. Nearly all time passes through RunFrames, which advances the clock, runs the
 * host's frame, calls the listeners and then throws any faults that were logged. Waiting, tapping
 * and dragging are built on it, and once the game is over it does nothing.
 */
#include "apps/play/Session.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/input/InputDevice.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/ContentSource.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace drive {
namespace {

constexpr int DefaultFrameRate = 60;
/// Long enough for a scroll view to forget the finger's speed.
constexpr float RestSeconds = 0.25f;

double FrameSeconds() {
    const int rate = engine::Time::TargetFrameRate();
    return 1.0 / (rate > 0 ? rate : DefaultFrameRate);
}

}  // namespace

Session::Session(const DriveOptions& options)
    : _clock(engine::Clock::Install<engine::ManualClock>(engine::DateTime::Parse(options.now).ToUniversalTime())),
      _drawEveryFrame(options.drawEveryFrame) {
    engine::Random::Seed(options.seed);
    _host.emplace(options.game);
    for (const std::string& folder : options.mounts) {
        engine::Resources::Mount(std::make_shared<engine::FolderContent>(folder));
    }
    if (!options.checkContent && !options.scene.empty()) _host->Start(options.scene);
    // Added last: if anything above throws, the destructor does not run, and a listener holding a
    // dead session would stay behind.
    _logToken = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Fault) _faults.emplace_back(text);
    });
}

Session::~Session() {
    // Before the members go: _faults is destroyed ahead of _host, and the listener writes to it.
    engine::Log::RemoveListener(_logToken);
}

void Session::RunFrames(int count, bool draw) {
    for (int i = 0; i < count && !IsOver(); ++i) {
        const double seconds = FrameSeconds();
        _clock.Advance(engine::TimeSpan::FromTicks(std::llround(seconds * engine::TimeSpan::TicksPerSecond)));
        const auto start = std::chrono::steady_clock::now();
        _host->Frame(seconds, draw || _drawEveryFrame);
        // As presenting it would: else a software rasteriser leaves a frame's drawing to whichever frame is timed next.
        if (Renderer() && (draw || _drawEveryFrame)) Renderer()->Finish();
        if (_frameTimer) {
            _frameTimer(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        // A watcher must not add another, as growing the vector would break this loop.
        for (const auto& watcher : _frameWatchers) watcher();
        ThrowIfFaulted();
    }
}

void Session::RunSeconds(float seconds) {
    // Half a frame of slack rounds to the nearest frame: at 60 a second, 0.25 s runs 15 frames,
    // and rounding errors do not add a sixteenth.
    const double end = engine::Time::RealNow() + seconds;
    while (!IsOver() && engine::Time::RealNow() + FrameSeconds() / 2 < end) RunFrames();
}

void Session::Away(engine::TimeSpan span) {
    _host->SetPaused(true);
    RunFrames();
    // One long frame, as when a device wakes: the wall clock and the steady clock have both moved on.
    _clock.Advance(span);
    // Goes past RunFrames, so neither the frame timer nor the watchers hear of it, and faults are
    // checked by hand.
    _host->Frame(span.TotalSeconds(), false);
    ThrowIfFaulted();
    _host->SetPaused(false);
    RunFrames(2);
}

void Session::RunUntil(const std::function<bool()>& condition, const std::string& failure, float seconds) {
    const double end = engine::Time::RealNow() + seconds;
    // Tested before the deadline, so a condition that comes true in the last frame still passes,
    // and one that already holds costs no frame.
    while (!condition()) {
        if (IsOver()) throw std::runtime_error(failure + ", and the game has quit");
        if (engine::Time::RealNow() >= end) throw std::runtime_error(fmt::format("{} after {} s", failure, seconds));
        RunFrames();
    }
}

void Session::Tap(engine::Vector2 point) {
    engine::InputDevice& device = engine::InputDevice::Current();
    device.BeginTouch(Finger, point);
    device.EndTouch(Finger);
    RunFrames(3);
}

void Session::Drag(engine::Vector2 from, engine::Vector2 to, float seconds, int finger) {
    engine::InputDevice& device = engine::InputDevice::Current();
    device.BeginTouch(finger, from);
    RunFrames();
    // At least one step, so that a drag of 0 s still arrives. The last step's share is exactly 1,
    // which lands on the target.
    const int steps = std::max(1, engine::RoundToInt(seconds / FrameSeconds()));
    for (int step = 1; step <= steps; ++step) {
        device.MoveTouch(finger, engine::Lerp(from, to, static_cast<float>(step) / steps));
        RunFrames();
    }
    RunSeconds(RestSeconds);
    device.EndTouch(finger);
    RunFrames();
}

bool Session::IsOver() const {
    return !_host || engine::World::Current().IsQuitRequested();
}

void Session::Quit() {
    // The listener is still on, so faults logged while shutting down are thrown below.
    _host.reset();
    ThrowIfFaulted();
}

void Session::Restart() {
    Quit();
    _wantsRestart = true;
}

void Session::ThrowIfFaulted() {
    // Takes the faults out as it throws, so that a caller who catches does not meet them again.
    if (!_faults.empty()) throw std::runtime_error(engine::text::Join("\n  ", std::exchange(_faults, {})));
}

}  // namespace drive
