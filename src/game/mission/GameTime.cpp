/*
 * Merges the pause flag and the wanted scale into the engine's one time scale after every change
 * to either.
 */
#include "game/mission/GameTime.h"

#include "engine/scene/Time.h"

void GameTime::ApplyToEngine() {
    // With a scale of 0.5, pausing gives 0 and resuming gives 0.5 again.
    engine::Time::SetScale(_paused ? 0 : _timeScale);
}

void GameTime::SetTimeScale(float scale) {
    _timeScale = scale;
    ApplyToEngine();
}

void GameTime::Pause() {
    _paused = true;
    ApplyToEngine();
}

void GameTime::Resume() {
    _paused = false;
    ApplyToEngine();
}
