#pragma once

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Framework {

/// A component of which there is one, found in the scene on first use.
template <class T>
class mySingleton : public engine::Component {
public:
    /// None when the scene has no T.
    static engine::Ref<T> Instance() {
        if (!_instance) _instance = engine::FindComponent<T>();
        return _instance;
    }
    static void SetInstance(engine::Ref<T> instance) { _instance = instance; }
    /// Whether an instance is known already; it does not search.
    static bool IsValid() { return _instance.Get() != nullptr; }
    static void ClearSingleton() { _instance = nullptr; }

protected:
    void OnDestroy() override {
        if (IsTheInstance()) ClearSingleton();
    }

    /// The wake step of a manager: there may be no other, and it survives scene loads.
    void BecomeTheManager() {
        if (IsValid() && !IsTheInstance()) throw std::logic_error("Duplicated manager");
        _instance = static_cast<T*>(this);
        Object().MakePersistent();
    }

private:
    bool IsTheInstance() const { return _instance.Life() == Life(); }

    static inline engine::Ref<T> _instance;
};

/// A singleton that refuses a second instance and survives scene loads.
template <class T>
class Manager : public mySingleton<T> {
protected:
    void OnWake() override { this->BecomeTheManager(); }
};

/// Whether there is a world to make a singleton in.
bool HasWorld();
/// The name that content knows the type by.
std::string SingletonName(const std::type_info& type);
/// Instantiates the template of that name, if its root has that kind of component. Answers that component.
engine::Authored* InstantiateSingleton(const std::string& name, const engine::Kind& kind);

/// Set by the quit step of a T; from then on no T is created any more. Kept by the world, so that it starts afresh
/// with each run of the application.
template <class T>
class QuittingFlag {
public:
    static bool IsSet() { return HasWorld() && engine::SystemOf<State>()._quitting; }
    static void Set() { engine::SystemOf<State>()._quitting = true; }

private:
    struct State : engine::System {
        bool _quitting = false;
    };
};

/// A singleton that Create instantiates from the template named after its type.
template <class T>
class AutoLoadSingleton : public mySingleton<T> {
public:
    static void Create() {
        if (!HasWorld() || QuittingFlag<T>::IsSet() || mySingleton<T>::Instance()) return;
        mySingleton<T>::SetInstance(
            dynamic_cast<T*>(InstantiateSingleton(SingletonName(typeid(T)), engine::Kind::Of<T>())));
    }

protected:
    void OnApplicationQuit() override { QuittingFlag<T>::Set(); }
};

template <class T>
class AutoLoadManager : public AutoLoadSingleton<T> {
protected:
    void OnWake() override { this->BecomeTheManager(); }
};

}  // namespace Framework
