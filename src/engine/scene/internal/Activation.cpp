#include "engine/scene/internal/Activation.h"

#include "engine/scene/internal/WorldState.h"

namespace engine {

void Activation::Refresh(std::span<const Ref<SceneObject>> roots) {
    std::vector<Component*> affected;
    for (const auto& root : roots) Propagate(*root, affected);
    for (Component* component : affected) {
        if (!component->Object().IsActiveInHierarchy()) component->StopAllRoutines();
    }
    std::ranges::stable_sort(affected, {}, &Component::_stepOrder);
    for (Component* component : affected) Settle(*component);
}

void Activation::Settle(Component& component) {
    const auto isActive = [&] { return component._object->_activeInHierarchy && !component._dying; };
    if (isActive() && !component._woken) {
        component._woken = component._waking = true;
        Guarded(&component, [&] { component.OnWake(); });
        component._waking = false;
    }

    const bool shouldRun = isActive() && component._enabled;
    if (component._waking || shouldRun == component._running) return;
    component._running = shouldRun;
    ++component._switchCount;
    if (shouldRun) State().steps.Add(component);
    Guarded(&component, [&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void Activation::Propagate(SceneObject& object, std::vector<Component*>& affected) {
    const bool above = object._parent ? object._parent->_activeInHierarchy : object._inScene;
    const bool active = above && object._activeSelf && !object._dying;
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    affected.insert(affected.end(), object._components.begin(), object._components.end());
    for (SceneObject* child : object._children) Propagate(*child, affected);
}

}  // namespace engine
