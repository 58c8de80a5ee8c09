#include "engine/scene/TypeInfo.h"
#include "engine/scene/internal/WorldState.h"

namespace engine {
namespace {

/// Visits active objects in hierarchy order until the visitor answers true.
template <class F>
bool VisitActiveTree(SceneObject& object, F& visit) {
    if (!object.IsActiveInHierarchy()) return false;
    if (visit(object)) return true;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (VisitActiveTree(object.Child(i), visit)) return true;
    }
    return false;
}

template <class F>
void VisitActiveObjects(F visit) {
    for (SceneObject* root : State().graph.Roots()) {
        if (VisitActiveTree(*root, visit)) return;
    }
}

}  // namespace

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::string_view name = path.substr(0, path.find('/'));
    SceneObject* next = name == "." ? const_cast<SceneObject*>(this) : name == ".." ? _parent : nullptr;
    if (const auto child = std::ranges::find(_children, name, &SceneObject::_name); child != _children.end())
        next = *child;
    if (!next || name.size() == path.size()) return next;
    return next->FindChild(path.substr(name.size() + 1));
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (child->_name == name) return child;
        if (const Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

Ref<Component> SceneObject::GetComponent(std::string_view typeName) const {
    for (Component* component : _components) {
        if (component->Reflection().IsNamed(typeName)) return component;
    }
    return nullptr;
}

// Stops, answering true, when the visitor does.
template <class F>
bool SceneObject::VisitComponents(Reach reach, Inactive inactive, F& visit) const {
    const bool counts = inactive == Inactive::Include || (_inScene ? _activeInHierarchy : _activeSelf);
    if (counts && std::ranges::any_of(_components, std::ref(visit))) return true;
    if (reach == Reach::Up) return _parent && _parent->VisitComponents(reach, inactive, visit);
    return counts && reach == Reach::Down && std::ranges::any_of(_children, [&](SceneObject* child) {
               return child->VisitComponents(reach, inactive, visit);
           });
}

Authored* SceneObject::SearchFirst(const Kind& kind, Reach reach, Inactive inactive) const {
    Authored* found = nullptr;
    auto visit = [&](Component* component) {
        if (kind.matches(component)) found = component;
        return found != nullptr;
    };
    // The object that is asked is searched even when it is inactive.
    if (!VisitComponents(Reach::Self, Inactive::Include, visit) && reach != Reach::Self)
        VisitComponents(reach, inactive, visit);
    return found;
}

std::vector<Authored*> SceneObject::Search(const Kind& kind, Reach reach, Inactive inactive) const {
    std::vector<Authored*> found;
    auto visit = [&](Component* component) {
        if (kind.matches(component)) found.push_back(component);
        return false;
    };
    VisitComponents(reach, inactive, visit);
    return found;
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
    const std::string_view first = name.substr(0, name.find('/'));
    Ref<SceneObject> found;
    VisitActiveObjects([&](SceneObject& object) {
        if (object._name != first) return false;
        const Ref<SceneObject> match =
            first == name ? Ref<SceneObject>(object) : object.FindChild(name.substr(first.size() + 1));
        if (match && match->_activeInHierarchy) found = match;
        return found != nullptr;
    });
    return found;
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    const std::vector<Ref<SceneObject>> tagged = FindAllWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    VisitActiveObjects([&](SceneObject& object) {
        if (object._tag == tag) found.emplace_back(object);
        return false;
    });
    return found;
}

std::vector<Ref<SceneObject>> SceneObject::Roots() {
    const std::vector<SceneObject*>& roots = State().graph.Roots();
    return {roots.begin(), roots.end()};
}

std::vector<Authored*> SearchScene(const Kind& kind, size_t limit) {
    return State().graph.Search(kind, limit);
}

}  // namespace engine
