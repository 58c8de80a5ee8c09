/*
 * Restarts the tweens found on its own object when it is enabled, unless _playOnEnable is off.
 */
#include "game/hud/widgets/UITweenerControl.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/hud/OptionalWidgets.h"

REGISTER_TYPE(UITweenerControl);

void UITweenerControl::Reflect(engine::Type<UITweenerControl>& type) {
    type.Field("_playOnEnable", &UITweenerControl::_playOnEnable);
}

const std::vector<engine::Ref<engine::Tween>>& UITweenerControl::Tweeners() {
    // Looked up on first use and then kept; an empty result is looked up again next time.
    if (_tweeners.empty()) _tweeners = Object().GetComponents<engine::Tween>();
    return _tweeners;
}

void UITweenerControl::OnEnable() {
    if (!_playOnEnable) return;
    for (const auto& tween : Tweeners()) tween->Restart();
}
