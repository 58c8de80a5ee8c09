#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}  // namespace engine

/// A health bar: the front fill jumps to a new value, and the one behind it drains after it within a real second.
class FillProgressBar : public engine::Component {
public:
    static void Reflect(engine::Type<FillProgressBar>& type);

    void Refresh(float cur, float max);

protected:
    void OnFrame() override;

private:
    void Show(engine::Sprite* fill, float value) const;

    engine::Ref<engine::Sprite> _fill;
    engine::Ref<engine::Sprite> _fillContent;

    float _maxNum = 0;
    float _curNum = 0;
    /// The trailing value, and how fast it moves.
    float _num = 0;
    float _interval = 0;
};
