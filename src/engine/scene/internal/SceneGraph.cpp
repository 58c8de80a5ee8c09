/*
 * Links scene objects into trees and finds their components by type. The world's ownership part
 * adopts new objects and components, while the lists here only refer to them. A template's tree
 * hangs together but is in neither the roots nor the index until Enter marks its objects as in the
 * scene and indexes their components. From then on Search can find them, as long as their objects
 * are active.
 */
#include "engine/scene/internal/SceneGraph.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/internal/WorldState.h"

namespace engine {
namespace {

void SweepDestroyed(std::vector<Ref<Component>>& components) {
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
}

}  // namespace

SceneObject& SceneGraph::NewObject(std::string name, SceneObject* parent) {
    auto& object =
        static_cast<SceneObject&>(State().ownership.Adopt(std::make_unique<SceneObject>(), TypeOf<SceneObject>()));
    object._name = std::move(name);
    // A child takes this from its parent; an object without one starts as a template root, outside
    // the scene.
    object._inScene = parent && parent->_inScene;
    Attach(object, parent);
    return object;
}

Component& SceneGraph::NewComponent(SceneObject& object, const TypeInfo& type) {
    if (!type.isComponent || !type.create) throw ContentError(type.name + " is not a component that can be created");
    auto& component = static_cast<Component&>(State().ownership.Adopt(type.create(), type));
    component._object = &object;
    component._stepOrder = type.order;
    object._components.push_back(&component);
    if (object._inScene) Index(component);
    return component;
}

void SceneGraph::Enter(SceneObject& root, SceneObject* parent) {
    // Marked before Attach, which lists a parentless object among the roots only if it is in the
    // scene. Under a template parent the tree is linked but stays unindexed.
    if (!parent || parent->_inScene) {
        root.ForEachInTree([&](SceneObject& object) {
            object._inScene = true;
            for (Component* component : object._components) Index(*component);
        });
    }
    Attach(root, parent);
}

void SceneGraph::Attach(SceneObject& object, SceneObject* parent) {
    // Set first, because SiblingsOf picks the list by the parent. Detach needs the opposite order
    // for the same reason.
    object._parent = parent;
    if (parent || object._inScene) SiblingsOf(object).push_back(&object);
    object.MarkPoseStale();
    MarkChanged();
}

void SceneGraph::Detach(SceneObject& object) {
    std::erase(SiblingsOf(object), &object);
    object._parent = nullptr;
    MarkChanged();
}

std::vector<SceneObject*>& SceneGraph::SiblingsOf(const SceneObject& object) {
    return object._parent ? object._parent->_children : _roots;
}

std::vector<Ref<SceneObject>> SceneGraph::TransientRoots() const {
    std::vector<Ref<SceneObject>> roots;
    for (SceneObject* root : _roots) {
        if (!root->_persistent) roots.emplace_back(root);
    }
    return roots;
}

std::vector<Authored*> SceneGraph::Search(const Kind& kind, size_t limit) {
    // Verdicts are remembered by the address of the kind, one for each type index. The first live
    // component of a type decides for all of them, so `matches` must depend on the type alone.
    // Types indexed since the last search are added as Unknown.
    std::vector<Verdict>& verdicts = _verdicts[&kind];
    verdicts.resize(_byType.size());
    std::vector<Authored*> found;
    for (size_t type = 0; type < _byType.size(); ++type) {
        if (verdicts[type] == Verdict::Differs) continue;
        // Comes before the loop, which uses the entries without a null check.
        SweepDestroyed(_byType[type]);
        for (Component* component : _byType[type]) {
            if (verdicts[type] == Verdict::Unknown) {
                verdicts[type] = kind.matches(component) ? Verdict::Matches : Verdict::Differs;
                if (verdicts[type] == Verdict::Differs) break;
            }
            if (component->_object->_activeInHierarchy) found.push_back(component);
        }
    }
    // Sorted before the cut, so a limit keeps the lowest ids whatever their types: 7, 3, 5 with a
    // limit of 2 gives 3, 5.
    std::ranges::sort(found, {}, &Authored::InstanceId);
    found.resize(std::min(found.size(), limit));
    return found;
}

std::vector<Ref<Component>> SceneGraph::WokenComponents() {
    std::vector<Ref<Component>> woken = FindComponents<Component>();
    std::erase_if(woken, [](Component* component) { return !component->_woken; });
    // Stable, so components of equal step order keep the order in which they were found.
    std::stable_sort(woken.begin(), woken.end(),
                     [](Component* a, Component* b) { return a->_stepOrder < b->_stepOrder; });
    return woken;
}

void SceneGraph::Index(Component& component) {
    const size_t type = component.Reflection().index;
    if (type >= _byType.size()) _byType.resize(type + 1);
    // Sweeps only when the list is full and would have to grow, so dead entries are reused as room
    // and most additions cost no sweep.
    if (_byType[type].size() == _byType[type].capacity()) SweepDestroyed(_byType[type]);
    _byType[type].emplace_back(component);
}

}  // namespace engine
