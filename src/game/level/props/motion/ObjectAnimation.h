#pragma once

#include "engine/scene/Component.h"

/// Moves its object through a list of timed straight moves in world space, once.
class ObjectAnimation : public engine::Component {
public:
    struct AnimStep {
        static void Reflect(engine::Type<AnimStep>& type);

        float startTime = 0;
        float duration = 0;
        engine::Quaternion startAngle;
        engine::Quaternion endAngle;
        engine::Vector3 startPosition;
        engine::Vector3 endPosition;
    };

    static void Reflect(engine::Type<ObjectAnimation>& type);

    /// The time played so far is kept.
    void StartAnimation(int step);

protected:
    void OnFrame() override;

private:
    std::vector<AnimStep> _animationSteps;
    bool _animationPlaying = false;
    bool _animationFinished = false;
    size_t _step = 0;
    float _timer = 0;
};
