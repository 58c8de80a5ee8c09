#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Label;
}  // namespace engine

/// A label that counts up to a number, by one physics step's time in each frame.
class AnimatedNumericalText : public engine::Component {
public:
    static void Reflect(engine::Type<AnimatedNumericalText>& type);

    /// A running count goes on, from this value.
    void SetNonAnimatedValue(int value);
    /// An `extraValue` other than 0 is shown after the goal: "200 + 40".
    void SetValue(float value, float animationTime, float extraValue);
    float CurrentValue() const { return _labelValue; }

protected:
    void OnFrame() override;

private:
    std::string Formatted(float value) const;
    void Write(const std::string& text);

    std::string _stringFormat = "{0}";
    engine::Ref<engine::Label> _myLabel;

    float _currentValue = 0;
    float _goalValue = 0;
    float _extraValue = 0;
    float _animationTime = 0;
    float _currentAnimationTime = 0;
    bool _animating = false;
    float _labelValue = 0;
};
