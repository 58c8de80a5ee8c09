#include "engine/scene/World.h"

#include "engine/input/InputDevice.h"
#include "engine/scene/internal/WorldState.h"

namespace engine {
namespace {

/// A longer frame slows the game down instead of letting it jump.
constexpr double LongestFrameSeconds = 0.25;

World* currentWorld = nullptr;
WorldState* currentState = nullptr;

void AdvanceClock(WorldClock& clock, double realSeconds) {
    const double scaled = std::min(realSeconds, LongestFrameSeconds) * clock.scale;
    ++clock.frame;
    clock.realNow += realSeconds;
    clock.now += scaled;
    clock.unscaledDelta = static_cast<float>(realSeconds);
    clock.delta = static_cast<float>(scaled);
}

template <class F>
void TellWokenComponents(F tell) {
    for (const auto& component : State().graph.WokenComponents()) {
        if (component) Guarded(component, [&] { tell(*component); });
    }
}

}  // namespace

WorldState& State() {
    if (!currentState) throw std::logic_error("there is no world");
    return *currentState;
}

World::World() : _state(std::make_unique<WorldState>()) {
    if (currentWorld) throw std::logic_error("there is a world already");
    currentWorld = this;
    currentState = _state.get();
}

World::~World() {
    Quit();
    _state->systemOrder.clear();
    while (!_state->systems.empty()) {
        const auto last = std::move(_state->systems.back());
        _state->systems.pop_back();
    }
    currentWorld = nullptr;
    currentState = nullptr;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("there is no world");
    return *currentWorld;
}

bool World::Exists() {
    return currentWorld != nullptr;
}

void World::Frame(double realSeconds) {
    WorldState& state = *_state;
    AdvanceClock(state.clock, realSeconds);
    InputDevice::Current().BeginFrame();
    RunSystems(&System::BeginFrame);
    state.scenes.LoadRequested();
    state.steps.BeginFrame();
    StepPhysics();

    state.steps.RunFirstFrames();
    RunSystems(&System::BeforeFrameSteps);
    state.steps.RunFrameSteps();
    state.timedDestructions.RunDue();
    state.delayedCalls.RunDue();
    state.routines.ResumeFrameWaits();

    RunSystems(&System::BeforeLateSteps);
    state.steps.RunLateSteps();
    RunSystems(&System::AfterLateSteps);
    Guarded(nullptr, Drawing);
    state.routines.ResumeEndOfFrameWaits();

    state.ownership.DestroyPending();
    state.ownership.FreeDestroyed();
    RunSystems(&System::EndFrame);
}

void World::SetPaused(bool paused) {
    if (std::exchange(_state->paused, paused) == paused) return;
    TellWokenComponents([paused](Component& component) { component.OnApplicationPause(paused); });
}

bool World::IsPaused() const {
    return _state->paused;
}

void World::RequestQuit() {
    _state->quitRequested = true;
}

bool World::IsQuitRequested() const {
    return _state->quitRequested;
}

void World::Quit() {
    if (std::exchange(_state->quitting, true)) return;
    TellWokenComponents([](Component& component) { component.OnApplicationQuit(); });
    _state->ownership.DestroyEverything();
}

bool World::IsQuitting() const {
    return _state->quitting;
}

System* World::FindSystem(const std::type_info& type) const {
    const auto found =
        std::ranges::find_if(_state->systemOrder, [&](System* system) { return typeid(*system) == type; });
    return found != _state->systemOrder.end() ? *found : nullptr;
}

System& World::AddSystem(std::unique_ptr<System> system) {
    std::vector<System*>& order = _state->systemOrder;
    order.insert(std::ranges::upper_bound(order, system->Order(), {}, &System::Order), system.get());
    return *_state->systems.emplace_back(std::move(system));
}

void World::StepPhysics() {
    WorldClock& clock = _state->clock;
    clock.inPhysicsStep = true;
    while (clock.physicsNow + clock.physicsDelta <= clock.now + WorldClock::Tolerance) {
        clock.physicsNow += clock.physicsDelta;
        _state->steps.RunPhysicsSteps();
        for (System* system : std::vector(_state->systemOrder)) {
            Guarded(nullptr, [&] { system->StepPhysics(clock.physicsDelta); });
        }
        _state->routines.ResumePhysicsWaits();
    }
    clock.inPhysicsStep = false;
}

void World::RunSystems(void (System::*phase)()) {
    // A copy, since one system may be the first to ask for another.
    for (System* system : std::vector(_state->systemOrder)) Guarded(nullptr, [&] { (system->*phase)(); });
}

}  // namespace engine
