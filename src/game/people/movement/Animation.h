#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/level/movers/Movement.h"

namespace Person {

/// Moves its object by playing the default clip of the clip player on it.
class Animation : public Movement {
public:
    static void Reflect(engine::Type<Animation>& type);

    void Enable() override;
    void Disable() override;

protected:
    void OnLateFrame() override;

private:
    std::string _animationName;
    float _playbackSpeed = 1;
    engine::WrapMode _wrapMode = engine::WrapMode::Default;
    bool _overrideRotation = false;
    float _rotationSpeed = 5;
    engine::Vector3 _lastPosition;
};

}  // namespace Person
