#pragma once

#include <mutex>

#include "engine/scene/Reflect.h"
#include "engine/scene/World.h"
#include "game/app/singletons/Singleton.h"

/// Whatever its type, a TSingleton lasts as long as the process: one that is destroyed is never made again.
class LastingSingleton : public engine::Component {};

/// A component that is found or made on first use and survives scene loads.
template <class T>
class TSingleton : public LastingSingleton {
public:
    /// None once a T has been destroyed other than through DestorySingleton, as at shutdown.
    static engine::Ref<T> Instance() {
        if (!engine::World::Exists() || Shared().applicationIsQuitting) return nullptr;
        const std::scoped_lock lock(_lock);
        engine::Ref<T>& instance = Shared().instance;
        if (!instance) instance = engine::FindComponent<T>();
        if (!instance) {
            const auto object = engine::SceneObject::Create("(singleton) " + Framework::SingletonName(typeid(T)));
            object->MakePersistent();
            instance = object->template AddComponent<T>();
        }
        return instance;
    }

    /// The instance, if there is one, without making one: for steps that run while the game is torn down.
    static engine::Ref<T> Existing() {
        if (!engine::World::Exists() || Shared().applicationIsQuitting) return nullptr;
        const std::scoped_lock lock(_lock);
        engine::Ref<T>& instance = Shared().instance;
        if (!instance) instance = engine::FindComponent<T>();
        return instance;
    }

    /// Destroys the instance at the end of the frame; a later use makes a new one.
    static void DestorySingleton() {
        const std::scoped_lock lock(_lock);
        if (!Shared().instance) return;
        Shared().clearMode = true;
        engine::Destroy(&std::exchange(Shared().instance, nullptr)->Object());
    }

protected:
    void OnDestroy() override {
        if (!std::exchange(Shared().clearMode, false)) Shared().applicationIsQuitting = true;
    }

private:
    /// Kept by the world, so that it starts afresh with each run of the application.
    struct State : engine::System {
        engine::Ref<T> instance;
        bool applicationIsQuitting = false;
        bool clearMode = false;
    };

    static State& Shared() { return engine::SystemOf<State>(); }

    /// Recursive, since the new instance wakes inside Instance and may ask for it.
    static inline std::recursive_mutex _lock;
};
