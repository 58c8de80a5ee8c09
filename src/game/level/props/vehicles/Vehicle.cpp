/*
 * Feeds a vehicle's speed to its animator and keeps its engine sound in step. Each kind of vehicle
 * calls Run from its own OnFrame with its own idea of speed, and isDead ends those calls for good.
 */
#include "game/level/props/vehicles/Vehicle.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Reflect.h"
#include "game/delivery/audio/AudioManager.h"

REGISTER_TYPE(Car);
REGISTER_TYPE(helicopter);

void Vehicle::Reflect(engine::Type<Vehicle>& type) {
    // Bound through the base, yet the call is virtual, so "Dead" on a car runs Car::Dead.
    type.Field("moveAudio", &Vehicle::moveAudio).Method("Dead", &Vehicle::Dead);
}

void Vehicle::OnWake() {
    carAnim = GetComponent<engine::Animator>();
}

void Vehicle::SetAnimationSpeed(float speed) {
    if (carAnim) carAnim->SetFloat("Speed", speed);
}

void Vehicle::Run(float speed) {
    SetAnimationSpeed(speed);
    if (!carAnim || moveAudio.empty()) return;
    AudioManager& audio = *AudioManager::Instance();
    if (speed == 0) return audio.StopAudio(moveAudio);
    // Run comes every frame, so the sound is started only when it is not already playing. One that
    // has run out starts again here.
    if (!audio.IsPlay(moveAudio)) audio.PlayAudio(moveAudio, false, 1);
}

void Vehicle::Dead() {
    isDead = true;
    SetAnimationSpeed(0);
    if (!moveAudio.empty()) AudioManager::Instance()->StopAudio(moveAudio);
}

void Car::Forward() {
    SetAnimationSpeed(1);
    // Makes OnFrame return early, which keeps the next measured distance from replacing the speed
    // of 1.
    isDead = true;
}

void Car::Dead() {
    if (carAnim) carAnim->SetTrigger("Dead");
    Vehicle::Dead();
}

void Car::OnFrame() {
    if (isDead) return;
    const engine::Vector3 position = Object().Position();
    // The exchange stores the new position and hands back the old one. A car that stands still
    // gets 0, which also silences it.
    Run(engine::Distance(position, std::exchange(_lastPosition, position)));
}

void helicopter::OnFrame() {
    if (isDead) return;
    _lastPosition = Object().Position();
    // A constant speed keeps the animation and sound going while it hovers.
    Run(1);
}
