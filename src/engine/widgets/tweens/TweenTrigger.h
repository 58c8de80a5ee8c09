#pragma once

#include "engine/widgets/core/PointerHandler.h"
#include "engine/widgets/tweens/Tween.h"

namespace engine {

/// Plays one group of an object's tweens, when asked to or when clicked.
class TweenTrigger : public PointerHandler {
public:
    static void Reflect(Type<TweenTrigger>& type);

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// A forward play activates the target first.
    void Play(bool forward);

    void OnPointerClick(const Pointer& pointer) override;
    bool TakesTouches() const override { return _onClick; }

private:
    SceneObject& Target() const { return _target ? *_target : Object(); }
    std::vector<Ref<Tween>> Tweens() const;
    void DeactivateIfReversed();

    Ref<SceneObject> _target;
    int _group = 0;
    bool _includeChildren = false;
    bool _onClick = false;
    bool _deactivateAfterReverse = false;
    bool _reversing = false;
};

}  // namespace engine
