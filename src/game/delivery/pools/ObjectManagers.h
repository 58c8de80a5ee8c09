#pragma once

#include "engine/scene/SceneObject.h"

namespace Framework {

/// Makes and destroys objects: the engine itself, or a pool.
class IPlexaObjectManager {
public:
    virtual ~IPlexaObjectManager() = default;

    virtual void Destroy(engine::Authored* obj, float t) = 0;
    virtual void DestroyImmediate(engine::Authored* obj) = 0;

    /// `original` is a scene object or a component of one; the answer is its counterpart in the copy.
    template <class T>
    engine::Ref<T> Instantiate(const engine::Ref<T>& original) {
        return static_cast<T*>(&MakeCopy(*original, {}));
    }
    template <class T>
    engine::Ref<T> Instantiate(const engine::Ref<T>& original, engine::Vector3 position, engine::Quaternion rotation) {
        return static_cast<T*>(&MakeCopy(*original, {nullptr, true, position, rotation}));
    }

protected:
    virtual engine::Authored& MakeCopy(engine::Authored& original, const engine::Placement& placement) = 0;
};

/// Calls the engine's own operations unchanged.
class DefaultPlexaObjectManager : public IPlexaObjectManager {
public:
    void Destroy(engine::Authored* obj, float t) override { engine::Destroy(obj, t); }
    void DestroyImmediate(engine::Authored* obj) override { engine::DestroyNow(obj); }

protected:
    engine::Authored& MakeCopy(engine::Authored& original, const engine::Placement& placement) override;
};

/// Also puts every copy under one parent.
class AutoParentObjectManager : public DefaultPlexaObjectManager {
public:
    explicit AutoParentObjectManager(engine::Ref<engine::SceneObject> parent) : _parent(parent) {}

protected:
    engine::Authored& MakeCopy(engine::Authored& original, const engine::Placement& placement) override;

private:
    engine::Ref<engine::SceneObject> _parent;
};

namespace PlexaObjectManager {
IPlexaObjectManager& Default();
}

}  // namespace Framework
