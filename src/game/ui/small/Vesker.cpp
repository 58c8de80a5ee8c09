/*
 * Slides an object between initValue and a point offset from it, and calls finishEvent at the end.
 */
#include "game/ui/small/Vesker.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Motion.h"

REGISTER_TYPE(VeskPostion);
REGISTER_TYPE(Vesker);

void Vesker::Reflect(engine::Type<Vesker>& type) {
    type.Field("toOffest", &Vesker::toOffest).Field("delay", &Vesker::delay);
    type.Field("duration", &Vesker::duration).Field("ease", &Vesker::ease);
    type.Field("finishEvent", &Vesker::finishEvent);
    type.Method("PlayForward", &Vesker::PlayForward).Method("PlayReverse", &Vesker::PlayReverse);
}

void VeskPostion::Play(bool beTo) {
    // With 100 and an offset of 30 on one axis, away is 70: Play(true) runs from 70 to 100,
    // Play(false) back.
    const engine::Vector3 away = initValue - toOffest;
    Object().SetLocalPosition(beTo ? away : initValue);
    // Otherwise an earlier motion could go on moving the object against the new one.
    engine::Motion::Kill(Object());
    engine::Motion::MoveLocal(Object(), beTo ? initValue : away, duration)
        .WithEase(ease)
        .After(std::max(delay, 0.0f))
        .OnComplete({this, [this] { engine::CallAll(finishEvent); }});
}
