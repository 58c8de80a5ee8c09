#include "engine/scene/Time.h"

#include "engine/scene/internal/WorldState.h"

namespace engine::Time {

float Delta() {
    const WorldClock& clock = State().clock;
    return clock.inPhysicsStep ? clock.physicsDelta : clock.delta;
}

float UnscaledDelta() {
    return State().clock.unscaledDelta;
}

float Now() {
    const WorldClock& clock = State().clock;
    return static_cast<float>(clock.inPhysicsStep ? clock.physicsNow : clock.now);
}

float SinceSceneLoad() {
    return static_cast<float>(State().clock.now - State().clock.sceneLoadedAt);
}

double RealNow() {
    return State().clock.realNow;
}

int FrameCount() {
    return State().clock.frame;
}

float Scale() {
    return State().clock.scale;
}

void SetScale(float scale) {
    State().clock.scale = std::max(0.0f, scale);
}

float PhysicsDelta() {
    return State().clock.physicsDelta;
}

void SetPhysicsDelta(float seconds) {
    constexpr float Shortest = 1e-4f;
    State().clock.physicsDelta = std::max(Shortest, seconds);
}

float PhysicsLead() {
    const WorldClock& clock = State().clock;
    return Clamp01(static_cast<float>(clock.now - clock.physicsNow) / clock.physicsDelta);
}

int TargetFrameRate() {
    return State().clock.targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    State().clock.targetFrameRate = rate;
}

}  // namespace engine::Time
