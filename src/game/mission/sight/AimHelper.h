#pragma once

#include "engine/scene/Component.h"

/// The dot that sits where the shot will land, and turns green over a target.
class AimHelper : public engine::Component {
public:
    static void Reflect(engine::Type<AimHelper>& type);

    void SetTargetInAim(bool inAim);

protected:
    void OnWake() override;

private:
    engine::Ref<engine::SceneObject> _redDot, _greenDot, _aimHint, _shootHint;
    bool _lastAimState = false;
};
