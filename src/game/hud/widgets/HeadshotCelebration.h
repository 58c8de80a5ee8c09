#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Tween;
}  // namespace engine

/// A banner that fades and tints itself in when it is shown, and hides itself at the end.
class HeadshotCelebration : public engine::Component {
public:
    static void Reflect(engine::Type<HeadshotCelebration>& type);

    void OnAnimationFinished();

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Tween> _alphaTweener;
    engine::Ref<engine::Tween> _colorTweener;
};
