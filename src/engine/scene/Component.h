#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {

/// A behaviour on a scene object. The world calls the steps that it overrides; docs/architecture.md gives their order.
/// A constructor only sets defaults: `Object()` and the authored fields come after it.
class Component : public Authored {
public:
    SceneObject& Object() const { return *_object; }
    std::string Describe() const override;

    /// Its own flag.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between its enable step and its disable step.
    bool IsActiveAndEnabled() const { return _running; }
    bool HasWoken() const { return _woken; }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    /// Runs the routine to its first wait inside the call. It survives disabling this component and ends when the
    /// object is deactivated or destroyed. On an inactive object nothing is started.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls after that much scaled time, never in this frame, and also if the object is inactive by then.
    void CallLater(float seconds, Callback<> callback);
    /// The same for a by-name operation; with a positive `repeatSeconds`, again and again.
    void CallLater(float seconds, std::string operation, float repeatSeconds = 0);
    bool IsCallPending(std::string_view operation) const;
    void CancelCalls(std::string_view operation);
    void CancelCalls();

    /// Once, when its object is first active, even if the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before its first per-frame or physics step.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After all per-frame steps, routines and animation.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if it has woken.
    virtual void OnDestroy() {}
    /// Its object, or an ancestor, has a new parent. Only while it is active and enabled.
    virtual void OnParentChanged() {}
    /// After `SceneObject::WatchPose`: the world pose is changing for the first time since it was last read. It may
    /// only take note, and must not read or change the scene.
    virtual void OnPoseChanged() {}
    /// These two reach every woken component on an active object.
    virtual void OnApplicationPause([[maybe_unused]] bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Activation;
    friend class Cloner;
    friend class ContentReader;
    friend class Ownership;
    friend class RoutineScheduler;
    friend class SceneGraph;
    friend class StepScheduler;

    SceneObject* _object = nullptr;
    std::vector<RoutineHandle> _startedRoutines;
    int _stepOrder = 0;
    /// Counts enables and disables, so that a step list can tell an outdated entry.
    uint32_t _switchCount = 0;
    bool _enabled = true;
    bool _woken = false;
    bool _waking = false;
    bool _running = false;
    bool _hadFirstFrame = false;
};

}  // namespace engine
