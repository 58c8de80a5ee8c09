#include "game/mission/GameTime.h"

#include "engine/scene/Time.h"

namespace GameTime {
namespace {

bool gamePaused = false;
float gameTimeScale = 0;

void ApplyToEngine() {
    engine::Time::SetScale(gamePaused ? 0 : gameTimeScale);
}

}  // namespace

float TimeScale() {
    return gameTimeScale;
}

void SetTimeScale(float scale) {
    gameTimeScale = scale;
    ApplyToEngine();
}

bool Paused() {
    return gamePaused;
}

void Pause() {
    gamePaused = true;
    ApplyToEngine();
}

void Resume() {
    gamePaused = false;
    ApplyToEngine();
}

}  // namespace GameTime
