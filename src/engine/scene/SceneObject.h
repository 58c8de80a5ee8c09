#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Authored.h"

namespace engine {

class Component;

enum class KeepPose { World, Local };
enum class Inactive { Skip, Include };

/// A named node of the scene with a pose, children and components. A template is a tree of them outside the scene:
/// it can be read and instantiated, and never wakes.
class SceneObject final : public Authored {
public:
    static void Reflect(Type<SceneObject>& type);

    /// An active, empty object in the scene.
    static Ref<SceneObject> Create(std::string name, SceneObject* parent = nullptr);
    /// The root of a new template, for loaders.
    static Ref<SceneObject> CreateTemplate(std::string name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// The names from its root down, joined by "/".
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    bool IsActiveSelf() const { return _activeSelf; }
    /// It is in the scene, and it and all its ancestors are active.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Wake, enable and disable steps run inside the call.
    void SetActive(bool active);
    bool IsTemplate() const { return !_inScene; }
    /// Lets the tree that this object is in survive scene loads.
    void MakePersistent() { Root()._persistent = true; }
    bool IsPersistent() const { return _parent ? _parent->IsPersistent() : _persistent; }

    Ref<SceneObject> Parent() const { return _parent; }
    SceneObject& Root();
    void SetParent(SceneObject* parent, KeepPose keep = KeepPose::World);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// A snapshot, so the loop over it may reparent and destroy.
    std::vector<Ref<SceneObject>> Children() const { return {_children.begin(), _children.end()}; }
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    /// A child by name, or any object by a path of names, "." and ".."; inactive ones too.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first descendant of that name in hierarchy order; inactive ones too.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    /// Also true for the object itself.
    bool IsWithin(const SceneObject* ancestor) const;
    /// Changes whenever any object is created, destroyed, reparented, reordered or switched.
    static uint64_t HierarchyVersion();

    /// Visits this object and its descendants in hierarchy order. The visitor must leave the hierarchy alone.
    template <class F>
    void ForEachInTree(F&& visit) {
        visit(*this);
        for (SceneObject* child : _children) child->ForEachInTree(visit);
    }

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);
    void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a rotated object lies under an unevenly scaled one.
    Vector3 WorldScale() const;
    Vector3 Right() const { return Rotation() * engine::Right; }
    Vector3 Up() const { return Rotation() * engine::Up; }
    Vector3 Forward() const { return Rotation() * engine::Forward; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetForward(Vector3 direction) { SetRotation(LookRotation(direction)); }
    /// Does nothing for a point at the object's own position.
    void LookAt(Vector3 point, Vector3 up = engine::Up);
    /// Moves along its own axes, in world units.
    void Translate(Vector3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// Turns about its own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    const Matrix4& LocalToWorld() const {
        if (_poseStale) RefreshPose();
        return _localToWorld;
    }
    Vector3 ToWorldPoint(Vector3 local) const { return Vector3(LocalToWorld() * Vector4(local, 1)); }
    Vector3 ToLocalPoint(Vector3 world) const;
    Vector3 ToWorldDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 ToLocalDirection(Vector3 world) const { return Inverse(Rotation()) * world; }
    /// Changes whenever the world pose may have, so that a system can skip what stood still.
    uint32_t PoseVersion() const {
        LocalToWorld();
        return _poseVersion;
    }

    /// From now on its components get `OnPoseChanged`.
    void WatchPose() { _poseWatched = true; }

    /// On an active object the component wakes inside the call. Needs Reflect.h.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    const std::vector<Component*>& Components() const { return _components; }
    /// By the name of its type or of a base, with or without the namespace.
    Ref<Component> GetComponent(std::string_view typeName) const;

    /// `T` may be a base class or an interface. Searches take in the object itself, go in hierarchy order, and find
    /// disabled components too. In a template, "active" means each object's own flag.
    template <class T>
    Ref<T> GetComponent() const {
        return dynamic_cast<T*>(SearchFirst(Kind::Of<T>(), Reach::Self, Inactive::Include));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return dynamic_cast<T*>(SearchFirst(Kind::Of<T>(), Reach::Down, inactive));
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return dynamic_cast<T*>(SearchFirst(Kind::Of<T>(), Reach::Up, inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return CastAll<T>(Search(Kind::Of<T>(), Reach::Self, Inactive::Include));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return CastAll<T>(Search(Kind::Of<T>(), Reach::Down, inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return CastAll<T>(Search(Kind::Of<T>(), Reach::Up, inactive));
    }

    /// Calls the by-name operation on every component that has it, disabled ones too. Answers whether any did.
    bool SendMessage(std::string_view operation, const Argument& argument = {});
    /// To this object, then to each ancestor.
    void SendMessageUpwards(std::string_view operation, const Argument& argument = {});
    /// To this object and its active descendants.
    void BroadcastMessage(std::string_view operation, const Argument& argument = {});

    /// Searches of the whole scene see active objects only. A name may be a path that starts at any object.
    static Ref<SceneObject> Find(std::string_view name);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> Roots();

private:
    friend class Activation;
    friend class Cloner;
    friend class ContentReader;
    friend class Ownership;
    friend class SceneGraph;
    template <class T>
    friend std::vector<Ref<T>> FindComponents();

    enum class Reach { Self, Down, Up };

    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Authored*>& found) {
        std::vector<Ref<T>> result;
        result.reserve(found.size());
        for (Authored* entity : found) result.emplace_back(dynamic_cast<T*>(entity));
        return result;
    }
    template <class F>
    bool VisitComponents(Reach reach, Inactive inactive, F& visit) const;
    Authored* SearchFirst(const Kind& kind, Reach reach, Inactive inactive) const;
    std::vector<Authored*> Search(const Kind& kind, Reach reach, Inactive inactive) const;
    void SetWorldPose(Vector3 position, Quaternion rotation, Vector3 scale);
    void MarkPoseStale();
    void RefreshPose() const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _inScene = false;
    bool _persistent = false;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    /// Assets written inline in a scene go when the object that declares them does.
    std::vector<Ref<Authored>> _inlineAssets;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};
    /// A stale object's descendants are all stale.
    mutable bool _poseStale = true;
    bool _poseWatched = false;
    mutable uint32_t _poseVersion = 0;
    mutable Quaternion _rotation;
    mutable Matrix4 _localToWorld;
};

/// Components on active objects, oldest first; at most `limit`.
std::vector<Authored*> SearchScene(const Kind& kind, size_t limit);

/// The oldest component of that class or interface on an active object, enabled or not.
template <class T>
Ref<T> FindComponent() {
    const std::vector<Authored*> found = SearchScene(Kind::Of<T>(), 1);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}
template <class T>
std::vector<Ref<T>> FindComponents() {
    return SceneObject::CastAll<T>(SearchScene(Kind::Of<T>(), SIZE_MAX));
}

/// Sends a message to the active object of that name. False when there is none or nothing on it receives.
bool SendMessageTo(std::string_view objectName, std::string_view operation, const Argument& argument = {});

/// Where a clone goes. Without a pose it keeps the original's local one.
struct Placement {
    SceneObject* parent = nullptr;
    bool posed = false;
    Vector3 position;
    Quaternion rotation;
};
Authored& Clone(const Authored& original, const Placement& placement);

/// Clones an object's tree, the tree of a component's object, or an asset, and answers the original's counterpart.
/// References inside the tree point into the clone; only authored fields are copied; the name gains "(Clone)". An
/// active clone wakes inside the call, at its final place.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, SceneObject* parent = nullptr) {
    return static_cast<T*>(&Clone(*original, {parent}));
}
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation, SceneObject* parent = nullptr) {
    return static_cast<T*>(&Clone(*original, {parent, true, position, rotation}));
}

}  // namespace engine
