#include "game/mission/GameTime.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace GameTime {
namespace {

/// Kept by the world, as the engine's time scale is, so that the two start afresh together.
struct State : engine::System {
    bool paused = false;
    float scale = 0;
};

State& Shared() {
    return engine::SystemOf<State>();
}

void ApplyToEngine() {
    engine::Time::SetScale(Shared().paused ? 0 : Shared().scale);
}

}  // namespace

float TimeScale() {
    return Shared().scale;
}

void SetTimeScale(float scale) {
    Shared().scale = scale;
    ApplyToEngine();
}

bool Paused() {
    return Shared().paused;
}

void Pause() {
    Shared().paused = true;
    ApplyToEngine();
}

void Resume() {
    Shared().paused = false;
    ApplyToEngine();
}

}  // namespace GameTime
