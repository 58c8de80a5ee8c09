#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// On a scroll view's content: brings one child to the middle of the view, after every drag and when asked to.
class CenterOnChild : public Component {
public:
    static void Reflect(Type<CenterOnChild>& type);

    /// Raised when a child is chosen, before it arrives.
    Event<Ref<SceneObject>> Centered;

    /// 999 snaps.
    float SpringStrength() const { return _springStrength; }
    void SetSpringStrength(float strength) { _springStrength = strength; }
    Ref<SceneObject> CenteredObject() const { return _centered; }

    void CenterOn(Ref<SceneObject> child);
    /// Centres the active child that is nearest to the middle.
    void Recenter();

private:
    float _springStrength = 8;
    Ref<SceneObject> _centered;
};

}  // namespace engine
