#pragma once

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Device.h"

/// The instances made from one template. `T` is a scene object or a component.
template <class T>
class TarrowBasePool {
public:
    virtual ~TarrowBasePool() = default;

    void LoadResources(const std::string& resPath) {
        prefab = engine::Resources::Load<T>(resPath);
        AddParentTrans();
    }
    /// Only in the editor do the instances get a container.
    void AddParentTrans() {
        if (engine::Device::Get().isEditor && prefab && !parentTrans)
            parentTrans = engine::SceneObject::Create(ObjectOf(*prefab).Name() + "_Parent");
    }
    void SetParent(engine::SceneObject& tr) const { tr.SetParent(parentTrans); }
    virtual engine::Ref<T> Show() { return nullptr; }

    /// Forgets the instances, which stay in the scene.
    void Clear() {
        itemList.clear();
        prefab = nullptr;
    }
    void Delete() {
        for (const engine::Ref<T>& item : itemList) {
            if (item) engine::Destroy(&ObjectOf(*item));
        }
        Clear();
    }

protected:
    engine::Ref<T> prefab;
    std::vector<engine::Ref<T>> itemList;
    engine::Ref<engine::SceneObject> parentTrans;

private:
    static engine::SceneObject& ObjectOf(T& item) {
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return item;
        } else {
            return item.Object();
        }
    }
};
