#include "engine/scene/internal/Cloner.h"

#include "engine/scene/Codec.h"
#include "engine/scene/internal/WorldState.h"

namespace engine {

SceneObject& Cloner::CloneTree(const SceneObject& original) {
    SceneObject& copy = CloneStructure(original, nullptr);
    CopyFields();
    return copy;
}

Asset& Cloner::CloneAsset(const Asset& original) {
    const TypeInfo& type = original.Reflection();
    if (!type.create) throw ContentError(type.name + " cannot be cloned");
    auto& copy = static_cast<Asset&>(State().ownership.Adopt(type.create(), type));
    copy.SetAssetName(original.AssetName());
    _withFields.push_back(*_counterparts.emplace(&original, &copy).first);
    CopyFields();
    return copy;
}

Authored* Cloner::Counterpart(const Authored* original) const {
    const auto found = _counterparts.find(original);
    return found != _counterparts.end() ? found->second : const_cast<Authored*>(original);
}

SceneObject& Cloner::CloneStructure(const SceneObject& original, SceneObject* parent) {
    SceneGraph& graph = State().graph;
    SceneObject& copy = graph.NewObject(original._name, parent);
    _counterparts.emplace(&original, &copy);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    copy.SetLocalPose(original._localPosition, original._localRotation, original._localScale);
    for (const Component* component : original._components) {
        Component& twin = graph.NewComponent(copy, component->Reflection());
        twin._enabled = component->_enabled;
        twin._stepOrder = component->_stepOrder;
        _withFields.push_back(*_counterparts.emplace(component, &twin).first);
    }
    for (const SceneObject* child : original._children) CloneStructure(*child, &copy);
    return copy;
}

void Cloner::CopyFields() {
    for (const auto& [original, copy] : _withFields) {
        coding::CopyFields(dynamic_cast<void*>(copy), dynamic_cast<const void*>(original), copy->Reflection(), *this);
    }
    for (const auto& [original, copy] : _withFields) copy->OnCopied(*original);
}

}  // namespace engine
