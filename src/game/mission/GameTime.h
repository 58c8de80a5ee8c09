#pragma once

/// The game's pause and slow motion, layered over the engine's time scale so that neither undoes the other.
namespace GameTime {

float TimeScale();
/// While paused it takes effect on resuming.
void SetTimeScale(float scale);
bool Paused();
void Pause();
void Resume();

}  // namespace GameTime
