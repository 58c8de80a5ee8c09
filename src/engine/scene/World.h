#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/Event.h"

namespace engine {

/// An engine service with work to do in each frame, such as physics. `SystemOf` creates it on first use, and it
/// outlives every object and asset of its world.
class System : public Entity {
public:
    /// Before anything else in a frame: input, answers from outside.
    virtual void BeginFrame() {}
    /// After the components' physics steps.
    virtual void StepPhysics([[maybe_unused]] float seconds) {}
    /// After the first-frame steps and before the per-frame steps: pointer events.
    virtual void BeforeFrameSteps() {}
    /// After the routines and before the late steps: animation.
    virtual void BeforeLateSteps() {}
    /// After the late steps and before drawing: layout, particles, sound.
    virtual void AfterLateSteps() {}
    /// After destruction.
    virtual void EndFrame() {}
    /// Within a phase, systems run in rising order.
    virtual int Order() const { return 0; }
};

struct WorldState;

/// Owns the scene, the assets and the systems, and steps them. There is one at a time. It needs no window or device.
class World {
public:
    World();
    /// Quits first, unless that has been done.
    ~World();

    static World& Current();
    static bool Exists();

    /// Runs one frame that is `realSeconds` after the last.
    void Frame(double realSeconds);
    /// Raised in each frame between the late steps and the end-of-frame waits: where the host draws.
    Event<> Drawing;

    /// Tells the components, when the state changes.
    void SetPaused(bool paused);
    bool IsPaused() const;
    /// Asks the host to end the application after this frame.
    void RequestQuit();
    bool IsQuitRequested() const;
    /// Runs the quit steps, then destroys every object and asset.
    void Quit();
    bool IsQuitting() const;

    System* FindSystem(const std::type_info& type) const;
    System& AddSystem(std::unique_ptr<System> system);

private:
    void StepPhysics();
    void RunSystems(void (System::*phase)());

    std::unique_ptr<WorldState> _state;
};

template <class T>
T& SystemOf() {
    static Ref<T> cached;
    if (!cached) {
        System* system = World::Current().FindSystem(typeid(T));
        cached = static_cast<T*>(system ? system : &World::Current().AddSystem(std::make_unique<T>()));
    }
    return *cached;
}

}  // namespace engine
