#pragma once

#include "engine/scene/Reflect.h"

/// Base of a component that exists once, and is made on first use when no scene carries it. A second one stays alive
/// but unregistered.
template <class T>
class TarrowInstanceMono : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (m_instance) return m_instance;
        engine::Ref<T> found = engine::FindComponent<T>();
        if (!found) found = engine::SceneObject::Create(engine::TypeOf<T>().name)->template AddComponent<T>();
        found->Register();
        return m_instance;
    }
    static bool HasInstance() { return static_cast<bool>(m_instance); }
    static void DontDestroy() { m_instance->Object().MakePersistent(); }

protected:
    /// When it is registered; twice for one that Instance makes.
    virtual void OnInstance() {}

    void OnWake() override {
        if (!m_instance) Register();
    }
    void OnDestroy() override {
        if (m_instance.Get() != this) return;
        m_instance = nullptr;
        engine::Destroy(&Object());
    }

private:
    void Register() {
        m_instance = static_cast<T*>(this);
        OnInstance();
    }

    static inline engine::Ref<T> m_instance;
};
