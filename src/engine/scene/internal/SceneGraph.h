#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The links between objects, the scene's roots, and an index of its components by type. It runs no steps.
class SceneGraph {
public:
    /// Under the parent, or as the root of a template.
    SceneObject& NewObject(std::string name, SceneObject* parent);
    Component& NewComponent(SceneObject& object, const TypeInfo& type);

    /// Takes a template's tree into the scene.
    void Enter(SceneObject& root, SceneObject* parent);
    void Attach(SceneObject& object, SceneObject* parent);
    void Detach(SceneObject& object);
    /// The list that holds the object: its parent's children, or the roots.
    std::vector<SceneObject*>& SiblingsOf(const SceneObject& object);

    const std::vector<SceneObject*>& Roots() const { return _roots; }
    std::vector<Ref<SceneObject>> TransientRoots() const;
    std::vector<Authored*> Search(const Kind& kind, size_t limit);
    /// The woken components of active objects, in step order.
    std::vector<Ref<Component>> WokenComponents();

    uint64_t Version() const { return _version; }
    void MarkChanged() { ++_version; }

private:
    enum class Verdict : uint8_t { Unknown, Matches, Differs };

    void Index(Component& component);

    std::vector<SceneObject*> _roots;
    /// By type index. Destroyed entries are swept out when a list is searched or grows.
    std::vector<std::vector<Ref<Component>>> _byType;
    std::unordered_map<const Kind*, std::vector<Verdict>> _verdicts;
    uint64_t _version = 0;
};

}  // namespace engine
