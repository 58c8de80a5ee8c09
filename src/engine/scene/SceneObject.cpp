/*
 * Creates, switches, reparents, messages and clones scene objects. Changes to the tree go through
 * the scene graph in the world state, and Activation::Refresh runs after them, once flags, parent
 * and pose are settled, because it can run component code. Messages reach components by operation
 * name, each call wrapped in Guarded.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/internal/Activation.h"
#include "engine/scene/internal/Cloner.h"
#include "engine/scene/internal/ContentReader.h"
#include "engine/scene/internal/WorldState.h"

namespace engine {

void SceneObject::Reflect(Type<SceneObject>& type) {
    type.Method("SetActive", &SceneObject::SetActive);
}

Ref<SceneObject> SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = *CreateTemplate(std::move(name));
    // The object starts outside the scene like a template. It must enter before the refresh, since
    // only objects in the scene count as active in the hierarchy.
    State().graph.Enter(object, parent);
    Activation::Refresh(object);
    return object;
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
    return State().graph.NewObject(std::move(name), nullptr);
}

void SceneObject::SetLayer(int layer) {
    // The check precedes the assignment, so a refused layer such as 32 leaves the old one in
    // place.
    if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("expected a layer from 0 to 31, found {}", layer));
    _layer = layer;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    // Stores the new flag and compares the old one, so a repeated call neither marks the graph
    // changed nor refreshes.
    if (std::exchange(_activeSelf, active) == active) return;
    State().graph.MarkChanged();
    Activation::Refresh(*this);
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, KeepPose keep) {
    if (parent == _parent || IsDestroyed()) return;
    // IsWithin is also true for the object itself, so this refuses both itself and its descendants
    // as parents; a cycle would make Path and Root recurse without end. Templates and scene
    // objects cannot be mixed in one tree.
    if (parent && (parent->IsDestroyed() || parent->IsWithin(this) || parent->_inScene != _inScene)) {
        throw std::invalid_argument(fmt::format("{} cannot become a child of {}", Path(), parent->Path()));
    }
    // The world pose depends on the old parent, so it is read before detaching.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    // Only a root's flag counts. An object that becomes a root takes over its old root's flag, and
    // one that gets a parent clears its own. Root() must still climb the old chain, so this comes
    // before Detach.
    _persistent = !parent && Root()._persistent;
    State().graph.Detach(*this);
    State().graph.Attach(*this, parent);
    if (keep == KeepPose::World) SetWorldPose(position, rotation, scale);

    // Collected before the refresh, whose enable and disable steps may destroy or disable
    // components; hence the second check before each call.
    const std::vector<Ref<Component>> moved = GetComponentsInChildren<Component>();
    Activation::Refresh(*this);
    for (const auto& component : moved) {
        if (component && component->IsActiveAndEnabled()) Guarded(component, [&] { component->OnParentChanged(); });
    }
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = State().graph.SiblingsOf(*this);
    const auto place = std::ranges::find(siblings, this);
    return place != siblings.end() ? static_cast<int>(place - siblings.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = State().graph.SiblingsOf(*this);
    // Erasing first makes the clamp count only the other siblings: among four, three remain, so
    // index 9 becomes 3, the last place.
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    State().graph.MarkChanged();
}

bool SceneObject::IsWithin(const SceneObject* ancestor) const {
    return this == ancestor || (_parent && _parent->IsWithin(ancestor));
}

uint64_t SceneObject::HierarchyVersion() {
    return State().graph.Version();
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (IsDestroyed()) throw EmptyRefError();
    Component& component = State().graph.NewComponent(*this, type);
    // Overrides go in before Settle, so a component that wakes there already sees them.
    if (!State().fieldOverrides.empty()) ContentReader().OverrideFields(component);
    Activation::Settle(component);
    return component;
}

bool SceneObject::SendMessage(std::string_view operation, const Argument& argument) {
    bool received = false;
    // Loops over a copy because a receiver may change the component list; those destroyed
    // meanwhile are skipped.
    for (Component* component : std::vector(_components)) {
        if (component->IsDestroyed() || !component->Reflection().HasOperation(operation)) continue;
        // Set before the call, so a component that has the operation but refuses the argument
        // still counts as a receiver.
        received = true;
        Guarded(component, [&] {
            if (component->CallByName(operation, argument)) return;
            throw std::invalid_argument(fmt::format("\"{}\" takes another argument", operation));
        });
    }
    return received;
}

void SceneObject::SendMessageUpwards(std::string_view operation, const Argument& argument) {
    // The parent is read after the handlers ran, so one that reparents the object changes the
    // route.
    for (SceneObject* object = this; object; object = object->_parent) object->SendMessage(operation, argument);
}

void SceneObject::BroadcastMessage(std::string_view operation, const Argument& argument) {
    SendMessage(operation, argument);
    for (const auto& child : Children()) {
        if (child && child->_activeSelf) child->BroadcastMessage(operation, argument);
    }
}

bool SendMessageTo(std::string_view objectName, std::string_view operation, const Argument& argument) {
    const Ref<SceneObject> receiver = SceneObject::Find(objectName);
    return receiver && receiver->SendMessage(operation, argument);
}

Authored& Clone(const Authored& original, const Placement& placement) {
    Cloner cloner;
    if (const auto* asset = dynamic_cast<const Asset*>(&original)) {
        Asset& copy = cloner.CloneAsset(*asset);
        copy.SetAssetName(asset->AssetName() + "(Clone)");
        // An asset does not enter the scene graph, so its enable step is called here, after it has
        // its name.
        Guarded(&copy, [&] { copy.OnEnable(); });
        return copy;
    }

    const auto* component = dynamic_cast<const Component*>(&original);
    SceneObject& copy = cloner.CloneTree(component ? component->Object() : static_cast<const SceneObject&>(original));
    copy.SetName(copy.Name() + "(Clone)");
    // Entering gives the copy its parent, through which the world position is converted: world x 5
    // under an unrotated, unscaled parent at 3 becomes local 2. The refresh waits until the pose
    // is set.
    State().graph.Enter(copy, placement.parent);
    if (placement.posed) {
        copy.SetPosition(placement.position);
        copy.SetRotation(placement.rotation);
    }
    Activation::Refresh(copy);
    // For a component the whole tree of its object was cloned, so the answer is looked up rather
    // than being the copied root.
    return *cloner.Counterpart(&original);
}

}  // namespace engine
