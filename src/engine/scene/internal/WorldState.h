#pragma once

#include "engine/scene/World.h"
#include "engine/scene/internal/DelayedCalls.h"
#include "engine/scene/internal/Ownership.h"
#include "engine/scene/internal/ResourceCache.h"
#include "engine/scene/internal/RoutineScheduler.h"
#include "engine/scene/internal/SceneGraph.h"
#include "engine/scene/internal/SceneQueue.h"
#include "engine/scene/internal/StepScheduler.h"

namespace engine {

struct WorldClock {
    /// Lets a wait of a whole number of frames end on that frame despite rounding.
    static constexpr double Tolerance = 1e-6;

    double now = 0;
    double realNow = 0;
    double physicsNow = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float physicsDelta = 0.02f;
    int frame = 0;
    int targetFrameRate = 0;
    bool inPhysicsStep = false;
};

/// The parts of the world, for the scene layer's own use.
struct WorldState {
    WorldClock clock;
    Ownership ownership;
    SceneGraph graph;
    StepScheduler steps;
    RoutineScheduler routines;
    DelayedCalls delayedCalls;
    DelayedCalls timedDestructions;
    ResourceCache resources;
    SceneQueue scenes;
    std::vector<FieldOverride> fieldOverrides;
    /// In order of creation, and in the order they run.
    std::vector<std::unique_ptr<System>> systems;
    std::vector<System*> systemOrder;
    bool paused = false;
    bool quitRequested = false;
    bool quitting = false;
};

WorldState& State();

}  // namespace engine
