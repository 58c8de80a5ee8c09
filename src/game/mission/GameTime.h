#pragma once

/// The game's pause and slow motion, layered over the engine's time scale so that neither undoes the other. They
/// last as long as the process, as a phone's would.
class GameTime {
public:
    GameTime() = delete;

    static float TimeScale() { return _timeScale; }
    /// While paused it takes effect on resuming.
    static void SetTimeScale(float scale);
    static bool Paused() { return _paused; }
    static void Pause();
    static void Resume();

private:
    // The test support puts them back after every test, as a new process would have them.
    friend struct GameTimeStatics;

    static void ApplyToEngine();

    static inline bool _paused = false;
    /// 0 until somebody sets it; the mission's start sets 1.
    static inline float _timeScale = 0;
};
