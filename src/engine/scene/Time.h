#pragma once

/// The world's clocks, in seconds. They advance once a frame.
namespace engine::Time {

/// Scaled time since the last frame; inside a physics step, the step's length.
float Delta();
float UnscaledDelta();
/// Scaled time since the start.
float Now();
float SinceSceneLoad();
/// Real time since the start. It keeps counting while the game is in the background.
double RealNow();
int FrameCount();

float Scale();
void SetScale(float scale);
float PhysicsDelta();
void SetPhysicsDelta(float seconds);
/// How far scaled time has run past the last physics step, as a share of one step.
float PhysicsLead();

/// Frames a second that the host should hold; 0 or less leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

}  // namespace engine::Time
