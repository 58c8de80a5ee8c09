/*
 * Spawns copies of a pellet at random offsets around this object and, once enabled and past a
 * delay, pushes each one outwards from the centre.
 */
#include "game/mission/killcam/Pellets.h"

#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(Pellets);

void Pellets::Reflect(engine::Type<Pellets>& type) {
    type.Field("_pellet", &Pellets::_pellet)
        .Field("_quantity", &Pellets::_quantity)
        .Field("_expandSpeed", &Pellets::_expandSpeed)
        .Field("_startRadius", &Pellets::_startRadius)
        .Field("_startDelay", &Pellets::_startDelay);
}

void Pellets::OnFirstFrame() {
    // The template is itself the first pellet, so a quantity of 7.2 rounds up to 8 copies and
    // makes 9 pellets.
    _pellets.push_back(_pellet);
    for (int i = 0; i < engine::CeilToInt(_quantity); ++i) {
        _pellets.push_back(engine::Instantiate(_pellet, &Object()));
        _pellets.back()->SetLocalRotation({});
        _pellets.back()->SetLocalPosition(engine::Random::InsideUnitSphere() * _startRadius);
    }
}

void Pellets::OnFrame() {
    if (!_running) return;
    _timer += engine::Time::Delta();
    if (_timer < _startDelay) return;
    for (const auto& pellet : _pellets) {
        const engine::Vector3 position = pellet->LocalPosition();
        // The pellet's own offset serves as its direction, and the speed is drawn afresh every
        // frame.
        pellet->SetLocalPosition(position +
                                 engine::Normalized(position) * _expandSpeed.RandomValue() * engine::Time::Delta());
    }
}
