#pragma once

#include "engine/scene/Component.h"

/// Stretches a rope model, 0.05 long along its forward axis, from where it is to a target.
class AbsseillingRope : public engine::Component {
public:
    static void Reflect(engine::Type<AbsseillingRope>& type);

    void SetRopeFollow(bool follow) { _follow = follow; }

protected:
    void OnFirstFrame() override { _follow = true; }
    void OnFrame() override;

private:
    engine::Ref<engine::SceneObject> _target;
    bool _follow = false;
};
