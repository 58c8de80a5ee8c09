#pragma once

#include "engine/scene/Component.h"

/// Marks the point of a scope part that the eye looks through.
class Scope : public engine::Component {
public:
    static void Reflect(engine::Type<Scope>& type);

    engine::Ref<engine::SceneObject> ScopeTarget() const { return _scopeTarget; }

private:
    engine::Ref<engine::SceneObject> _scopeTarget;
};
