#pragma once

#include "engine/scene/Component.h"

/// The persistent host of the tools library: it runs the managers' per-frame steps and parents their objects.
class UTools : public engine::Component {
public:
    /// A manager's per-frame step.
    using OnManagerUpdate = engine::Event<>::Listener;

    static inline engine::Event<> UpdateList;
    static inline engine::Ref<engine::SceneObject> trans;

    /// Finds the host, or creates it.
    static void CheckTransform();
    /// The host's child of that name, created when missing.
    static engine::Ref<engine::SceneObject> CreateTransform(const std::string& name);
    template <class T>
    static engine::Ref<engine::SceneObject> CreateTransform() {
        return CreateTransform(T::TypeName);
    }
    static void Initialize() {}

protected:
    void OnWake() override;
    void OnFrame() override { UpdateList(); }
};

/// Base of a manager whose work is static. `T` names itself in `static constexpr const char* TypeName`.
template <class T>
class Singleton {
public:
    /// The manager's own child of the tools host.
    static engine::Ref<engine::SceneObject> Trans() {
        if (!mTrans) mTrans = UTools::CreateTransform<T>();
        return mTrans;
    }

private:
    static inline engine::Ref<engine::SceneObject> mTrans;
};

/// Base of a manager that a scene carries.
template <class T>
class USingletonMono : public engine::Component {
public:
    /// Empty when no scene carries one.
    static engine::Ref<T> Instance() {
        if (!instance) instance = engine::FindComponent<T>();
        return instance;
    }

protected:
    static inline engine::Ref<T> instance;
};
