#pragma once

#include "engine/scene/Component.h"

/// Moves its object to another parent, for animation events and controls.
class Reparent : public engine::Component {
public:
    static void Reflect(engine::Type<Reparent>& type);

    /// Keeps its offset from the parent, and so jumps.
    void ChangeParent(engine::SceneObject* parent);
    /// These two keep its place in the world.
    void ReParent(engine::SceneObject* parent) { Object().SetParent(parent); }
    void UnParent() { Object().SetParent(nullptr); }
};
