#include "game/level/props/vehicles/Vehicle.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Reflect.h"
#include "game/delivery/audio/AudioManager.h"

REGISTER_TYPE(Car);
REGISTER_TYPE(helicopter);

void Vehicle::Reflect(engine::Type<Vehicle>& type) {
    type.Field("moveAudio", &Vehicle::moveAudio).Method("Dead", &Vehicle::Dead);
}

void Vehicle::OnWake() {
    _animator = GetComponent<engine::Animator>();
}

void Vehicle::SetAnimationSpeed(float speed) {
    if (_animator) _animator->SetFloat("Speed", speed);
}

void Vehicle::Run(float speed) {
    SetAnimationSpeed(speed);
    if (!_animator || moveAudio.empty()) return;
    AudioManager& audio = *AudioManager::Instance();
    if (speed == 0) return audio.StopAudio(moveAudio);
    if (!audio.IsPlay(moveAudio)) audio.PlayAudio(moveAudio, false, 1);
}

void Vehicle::Dead() {
    _stopped = true;
    SetAnimationSpeed(0);
    if (!moveAudio.empty()) AudioManager::Instance()->StopAudio(moveAudio);
}

void Car::Forward() {
    SetAnimationSpeed(1);
    _stopped = true;
}

void Car::Dead() {
    if (_animator) _animator->SetTrigger("Dead");
    Vehicle::Dead();
}

void Car::OnFrame() {
    if (_stopped) return;
    const engine::Vector3 position = Object().Position();
    Run(engine::Distance(position, std::exchange(_lastPosition, position)));
}

void helicopter::OnFrame() {
    if (!_stopped) Run(1);
}
