/*
 * Hides the object in one of two ways, chosen by beHideByAni: a timer started on enabling, or a
 * look at the animation on each frame.
 */
#include "game/ui/small/DelayHide.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(DelayHide);

void DelayHide::Reflect(engine::Type<DelayHide>& type) {
    type.Field("myAnimator", &DelayHide::myAnimator).Field("loop", &DelayHide::loop);
    type.Field("beHideByAni", &DelayHide::beHideByAni).Field("DelayTime", &DelayHide::DelayTime);
}

void DelayHide::OnEnable() {
    if (!beHideByAni) StartRoutine(HideLater());
}

void DelayHide::OnFrame() {
    // A loop of 2 hides the object once the state has played twice through.
    if (beHideByAni && myAnimator && myAnimator->CurrentState().normalizedTime > loop) Object().SetActive(false);
}

engine::Routine DelayHide::HideLater() {
    AWAIT(engine::RealSeconds(DelayTime));
    Object().SetActive(false);
}
