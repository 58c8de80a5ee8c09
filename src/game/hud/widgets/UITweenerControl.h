#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Tween;
}  // namespace engine

/// Plays the tweens on its object from the beginning each time it is enabled.
class UITweenerControl : public engine::Component {
public:
    static void Reflect(engine::Type<UITweenerControl>& type);

    const std::vector<engine::Ref<engine::Tween>>& Tweeners();

protected:
    void OnEnable() override;

private:
    bool _playOnEnable = true;

    std::vector<engine::Ref<engine::Tween>> _tweeners;
};
