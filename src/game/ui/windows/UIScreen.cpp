/*
 * Shows and hides a page by restarting its tweens and counting down as they finish. The last one
 * raises the event and, if the page was hiding, deactivates it.
 */
#include "game/ui/windows/UIScreen.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/ui/windows/TweenedWindow.h"

REGISTER_TYPE(UIScreen);

void UIScreen::Reflect(engine::Type<UIScreen>& type) {
    type.Field("animate", &UIScreen::animate);
    type.Method("Show", &UIScreen::Show).Method("Hide", &UIScreen::Hide);
}

void UIScreen::Show() {
    Object().SetActive(true);
    if (!animate) return;
    _dismissing = false;
    ReplayTweens(true);
}

void UIScreen::Hide() {
    _activeTweeners = 0;
    if (animate && Object().IsActiveInHierarchy()) ReplayTweens(false);
    // Without animation or tweens the count is still 0, so the page goes at once.
    _dismissing = _activeTweeners > 0;
    if (_dismissing) return;
    Object().SetActive(false);
    EventAllAnimationsFinished(this);
}

void UIScreen::ReplayTweens(bool forward) {
    _activeTweeners = 0;
    for (const auto& tween : OpeningTweensOf(Object())) {
        tween->AddOnFinished({this, &UIScreen::TweenFinished});
        tween->Restart(forward);
        ++_activeTweeners;
    }
}

void UIScreen::TweenFinished() {
    // With three tweens the count runs 2, 1, 0, and only the third call passes.
    if (--_activeTweeners != 0) return;
    EventAllAnimationsFinished(this);
    if (std::exchange(_dismissing, false)) Object().SetActive(false);
}
