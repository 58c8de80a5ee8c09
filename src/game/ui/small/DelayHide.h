#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

/// Hides its own object after some real time, or once an animation has played far enough.
class DelayHide : public engine::Component {
public:
    static void Reflect(engine::Type<DelayHide>& type);

    engine::Ref<engine::Animator> myAnimator;
    /// In plays of the animator's current state.
    float loop = 0;
    bool beHideByAni = false;
    float DelayTime = 0;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    engine::Routine HideLater();
};
