/*
 * Holds two ways to turn an object: Rotator adds a turn to a staggered start, and TurnHelices
 * rewrites the Euler angles.
 */
#include "game/level/props/motion/Rotator.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Rotator);
REGISTER_TYPE(TurnHelices);

void Rotator::Reflect(engine::Type<Rotator>& type) {
    type.Field("_rotationSpeed", &Rotator::_rotationSpeed).Field("_rotationPhase", &Rotator::_rotationPhase);
}

void Rotator::OnFirstFrame() {
    // Objects in a row along z start out of step: with a phase of 9, one at z 10 starts at 90
    // degrees.
    _transform->SetLocalEulerAngles({0, _transform->Position().z * _rotationPhase, 0});
}

void Rotator::OnFrame() {
    _transform->Rotate({0, _rotationSpeed * engine::Time::Delta(), 0});
}

void TurnHelices::Reflect(engine::Type<TurnHelices>& type) {
    type.Field("_xRotation", &TurnHelices::_xRotation).Field("_yRotation", &TurnHelices::_yRotation);
    type.Field("_zRotation", &TurnHelices::_zRotation);
}

void TurnHelices::OnFrame() {
    // A rate of 90 over a frame of 0.02 seconds adds 1.8 degrees.
    Object().SetLocalEulerAngles(Object().LocalEulerAngles() +
                                 engine::Vector3(_xRotation, _yRotation, _zRotation) * engine::Time::Delta());
}
