/*
 * Plays two tweens whenever the object is enabled, and rewinds them and deactivates the object
 * when the animation is reported finished.
 */
#include "game/hud/widgets/HeadshotCelebration.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Tween.h"

REGISTER_TYPE(HeadshotCelebration);

void HeadshotCelebration::Reflect(engine::Type<HeadshotCelebration>& type) {
    type.Field("_alphaTweener", &HeadshotCelebration::_alphaTweener)
        .Field("_colorTweener", &HeadshotCelebration::_colorTweener);
    type.Method("OnAnimationFinished", &HeadshotCelebration::OnAnimationFinished);
}

void HeadshotCelebration::OnEnable() {
    _alphaTweener->PlayForward();
    _colorTweener->PlayForward();
}

void HeadshotCelebration::OnAnimationFinished() {
    for (const auto& tween : {_alphaTweener, _colorTweener}) {
        // Rewound here so that the next OnEnable plays both from the start.
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
    Object().SetActive(false);
}
