/*
 * Places the object at a fresh random offset on each frame.
 */
#include "game/level/props/motion/RumbleAnimator.h"

#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(RumbleAnimator);

void RumbleAnimator::Reflect(engine::Type<RumbleAnimator>& type) {
    type.Field("_amplitudeVector", &RumbleAnimator::_amplitudeVector).Field("_amplitude", &RumbleAnimator::_amplitude);
    type.Method("SetAmplitude", &RumbleAnimator::SetAmplitude);
}

void RumbleAnimator::OnFrame() {
    // The offset is added to the fixed start, not to the last position, so the shaking cannot
    // drift. An amplitude of 0 holds the object at its start.
    Object().SetLocalPosition(_startPosition + RandomWithin(_amplitudeVector) * _amplitude);
}

engine::Vector3 RandomWithin(engine::Vector3 reach) {
    for (int axis = 0; axis < 3; ++axis) reach[axis] *= engine::Random::Range(-1.0f, 1.0f);
    return reach;
}
