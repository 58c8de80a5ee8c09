#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace engine {

/// Runs the wake, enable and disable steps that the active and enabled flags call for.
class Activation {
public:
    /// Brings those trees in line with their flags. Every object's state changes before the first step runs.
    static void Refresh(std::span<const Ref<SceneObject>> roots);
    static void Refresh(SceneObject& root) { Refresh({{Ref<SceneObject>(root)}}); }
    /// The same for one component. It reads the flags as they are now, so steps may change them at will.
    static void Settle(Component& component);

private:
    static void Propagate(SceneObject& object, std::vector<Component*>& affected);
};

}  // namespace engine
