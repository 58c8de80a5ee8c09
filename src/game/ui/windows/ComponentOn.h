#pragma once

#include "engine/scene/Codec.h"
#include "engine/scene/SceneObject.h"

/// An authored reference to a component that is used like a `Ref<T>`, but names the object and finds the component on
/// use. `T` need only be declared where it is stored and reflected, so a registry depends on none of its entries.
template <class T>
class ComponentOn {
public:
    engine::Ref<T> Get() const { return object ? object->GetComponent<T>() : nullptr; }
    operator engine::Ref<T>() const { return Get(); }
    explicit operator bool() const { return object != nullptr; }
    T* operator->() const { return &*Get(); }
    T& operator*() const { return *Get(); }

    engine::Ref<engine::SceneObject> object;
};

template <class T>
struct engine::Codec<ComponentOn<T>> {
    static void Read(ComponentOn<T>& value, const Json& json, ContentReader& reader) {
        Codec<Ref<SceneObject>>::Read(value.object, json, reader);
    }
    static void Copy(ComponentOn<T>& to, const ComponentOn<T>& from, const Cloner& cloner) {
        Codec<Ref<SceneObject>>::Copy(to.object, from.object, cloner);
    }
};
