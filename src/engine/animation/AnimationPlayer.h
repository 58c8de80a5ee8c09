#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A component that the world advances once a frame, after the routines and before the late steps.
class AnimationPlayer : public Component {
public:
    static void Reflect(Type<AnimationPlayer>& type);

    /// Whether it plays on through a pause and ignores slow motion.
    bool UsesUnscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    /// Plays on for that long, poses the objects and sends the events that were passed.
    virtual void Advance(float seconds) = 0;

protected:
    void OnWake() override;

private:
    bool _unscaledTime = false;
};

}  // namespace engine
