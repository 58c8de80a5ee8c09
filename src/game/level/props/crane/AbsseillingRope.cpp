/*
 * Turns the rope towards its target and rescales it each frame, while following is on.
 */
#include "game/level/props/crane/AbsseillingRope.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(AbsseillingRope);

void AbsseillingRope::Reflect(engine::Type<AbsseillingRope>& type) {
    type.Field("_target", &AbsseillingRope::_target).Method("SetRopeFollow", &AbsseillingRope::SetRopeFollow);
}

void AbsseillingRope::OnFrame() {
    constexpr float ModelsPerUnit = 20;
    if (!_follow || !_target) return;
    Object().LookAt(_target->Position());
    // A target 3 units away gives a scale of 60, and 60 * 0.05 is 3.
    Object().SetLocalScale({1, 1, engine::Distance(_target->Position(), Object().Position()) * ModelsPerUnit});
}
