/*
 * Holds entities by unique_ptr and ends their lives in two stages. Destroy and DestroyTrees run
 * the callbacks, then Retire marks the entity and queues it in _destroyed. FreeDestroyed releases
 * the memory later, so raw pointers stay valid while callbacks run. The _dying flag is set before
 * an entity's own destroy callback, which makes a nested Destroy of it return at once.
 */
#include "engine/scene/internal/Ownership.h"

#include "engine/scene/Asset.h"
#include "engine/scene/internal/Activation.h"
#include "engine/scene/internal/WorldState.h"

namespace engine {

Authored& Ownership::Adopt(std::unique_ptr<Authored> entity, const TypeInfo& type) {
    entity->_type = &type;
    entity->_ownershipSlot = _entities.size();
    return *_entities.emplace_back(std::move(entity));
}

void Ownership::Destroy(Authored& entity) {
    if (entity._dying || entity.IsDestroyed()) return;
    if (auto* object = dynamic_cast<SceneObject*>(&entity)) return DestroyTrees({{Ref<SceneObject>(object)}});
    if (auto* component = dynamic_cast<Component*>(&entity)) return DestroyComponent(*component);
    entity._dying = true;
    Guarded(&entity, [&] { static_cast<Asset&>(entity).OnDisable(); });
    Retire(entity);
}

void Ownership::DestroyTrees(std::span<const Ref<SceneObject>> roots) {
    for (const auto& root : roots) root->_dying = true;
    Activation::Refresh(roots);
    // A destroy step may move further components into the tree.
    for (const auto& root : roots) {
        while (root && RunDestroySteps(*root)) {
        }
    }
    for (const auto& root : roots) {
        // A root may lie inside another one; its reference is empty once the outer tree is
        // retired.
        if (root) RetireTree(*root);
    }
}

void Ownership::DestroyPending() {
    while (!_pending.empty()) {
        // Destroying can queue more, such as the inline assets of a tree, so the list is taken out
        // before the loop and looked at again after it.
        for (const auto& entity : std::exchange(_pending, {})) {
            if (entity) Destroy(*entity);
        }
    }
}

void Ownership::DestroyEverything() {
    // Destroy steps may create singletons anew; a few rounds settle that.
    constexpr int Rounds = 8;
    for (int round = 0; round < Rounds; ++round) DestroyTrees(SceneObject::Roots());
    // Goes by index because a callback may adopt new entities, which can reallocate the vector.
    for (size_t i = 0; i < _entities.size(); ++i) {
        if (dynamic_cast<Asset*>(_entities[i].get())) Destroy(*_entities[i]);
    }
    for (const auto& entity : _entities) Retire(*entity);
    FreeDestroyed();
    State().graph = {};
}

void Ownership::FreeDestroyed() {
    while (!_destroyed.empty()) {
        for (Authored* entity : std::exchange(_destroyed, {})) {
            const size_t slot = entity->_ownershipSlot;
            // The last entity takes the freed slot, and its stored slot must follow: with five
            // entities, freeing slot 1 moves slot 4 there. The freed one leaves the vector before
            // its destructor runs, so that _entities is consistent by then.
            std::swap(_entities[slot], _entities.back());
            _entities[slot]->_ownershipSlot = slot;
            const auto freed = std::move(_entities.back());
            _entities.pop_back();
        }
    }
}

void Ownership::DestroyComponent(Component& component) {
    component._dying = true;
    component.StopAllRoutines();
    Activation::Settle(component);
    // A component that never woke gets no OnDestroy.
    if (component._woken) Guarded(&component, [&] { component.OnDestroy(); });
    std::erase(component._object->_components, &component);
    Retire(component);
}

bool Ownership::RunDestroySteps(SceneObject& root) {
    // Collected first, since an OnDestroy may change the tree or the component lists during the
    // walk. The result tells the caller whether to look again.
    std::vector<Component*> components;
    root.ForEachInTree([&](SceneObject& object) {
        for (Component* component : object._components) {
            if (!component->_dying) components.push_back(component);
        }
    });
    for (Component* component : components) {
        // An earlier OnDestroy in this loop may already have destroyed this one.
        if (std::exchange(component->_dying, true)) continue;
        if (component->_woken) Guarded(component, [&] { component->OnDestroy(); });
    }
    return !components.empty();
}

void Ownership::RetireTree(SceneObject& root) {
    State().graph.Detach(root);
    root.ForEachInTree([&](SceneObject& object) {
        for (Component* component : object._components) Retire(*component);
        for (const auto& asset : object._inlineAssets) _pending.push_back(asset);
        Retire(object);
    });
}

void Ownership::Retire(Authored& entity) {
    // A second entry in _destroyed would make FreeDestroyed use a freed pointer.
    if (entity.IsDestroyed()) return;
    entity._dying = true;
    entity.Retire();
    _destroyed.push_back(&entity);
}

}  // namespace engine
