#pragma once

#include "engine/scene/Component.h"

/// Kills a person on a scripted cue, as if shot in the body from where this object stands.
class KillerOfPerson : public engine::Component {
public:
    static void Reflect(engine::Type<KillerOfPerson>& type);

    /// Throws for an object without a person.
    void KillTarget(engine::Ref<engine::SceneObject> target);
};
