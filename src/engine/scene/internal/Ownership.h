#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Owns every object, component and asset, and takes each through its destruction.
class Ownership {
public:
    Authored& Adopt(std::unique_ptr<Authored> entity, const TypeInfo& type);

    void DestroyAtFrameEnd(Authored& entity) { _pending.emplace_back(entity); }
    void Destroy(Authored& entity);
    /// Disables all of them before the first destroy step, and empties references only after the last.
    void DestroyTrees(std::span<const Ref<SceneObject>> roots);
    void DestroyPending();
    void DestroyEverything();
    /// Only while no callback is running.
    void FreeDestroyed();

private:
    void DestroyComponent(Component& component);
    bool RunDestroySteps(SceneObject& root);
    void RetireTree(SceneObject& root);
    void Retire(Authored& entity);

    std::vector<std::unique_ptr<Authored>> _entities;
    std::vector<Ref<Authored>> _pending;
    std::vector<Authored*> _destroyed;
};

}  // namespace engine
