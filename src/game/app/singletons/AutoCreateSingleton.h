#pragma once

#include "engine/scene/Reflect.h"
#include "game/app/singletons/Singleton.h"

namespace Framework {

/// A singleton that makes its own object on first use.
template <class T>
class AutoCreateSingleton : public mySingleton<T> {
public:
    /// None once a T has had its quit step.
    static engine::Ref<T> Instance() {
        Create();
        return mySingleton<T>::Instance();
    }

    static void Create() {
        if (!HasWorld() || QuittingFlag<T>::IsSet() || mySingleton<T>::Instance()) return;
        mySingleton<T>::SetInstance(engine::SceneObject::Create(SingletonName(typeid(T)))->template AddComponent<T>());
    }

protected:
    void OnApplicationQuit() override { QuittingFlag<T>::Set(); }
};

template <class T>
class AutoCreateManager : public AutoCreateSingleton<T> {
protected:
    void OnWake() override { this->BecomeTheManager(); }
};

}  // namespace Framework
