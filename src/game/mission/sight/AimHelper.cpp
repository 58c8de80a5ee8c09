/*
 * Switches two dots and two hints between an off-target and an on-target look. OnWake starts off
 * target to match _lastAimState, so SetTargetInAim can skip repeated states and restart the red
 * dot's tweens only on a change.
 */
#include "game/mission/sight/AimHelper.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Tween.h"

REGISTER_TYPE(AimHelper);

void AimHelper::Reflect(engine::Type<AimHelper>& type) {
    type.Field("_redDot", &AimHelper::_redDot)
        .Field("_greenDot", &AimHelper::_greenDot)
        .Field("_aimHint", &AimHelper::_aimHint)
        .Field("_shootHint", &AimHelper::_shootHint);
}

void AimHelper::OnWake() {
    _greenDot->SetActive(false);
    _aimHint->SetActive(true);
    _shootHint->SetActive(false);
}

void AimHelper::SetTargetInAim(bool inAim) {
    if (std::exchange(_lastAimState, inAim) == inAim) return;
    _greenDot->SetActive(inAim);
    _shootHint->SetActive(inAim);
    _redDot->SetActive(!inAim);
    _aimHint->SetActive(!inAim);
    engine::RestartTweens(*_redDot);
}
