/*
 * Advances one looping clock and publishes it, with the engine's time, as global shader values.
 */
#include "game/delivery/looks/WaterAnim.h"

#include "engine/assets/Shader.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(WaterAnim);

void WaterAnim::Reflect(engine::Type<WaterAnim>& type) {
    type.Field("_speed", &WaterAnim::_speed);
    type.Field("_currentTime", &WaterAnim::_currentTime);
}

void WaterAnim::OnFrame() {
    const float advanced = _currentTime + engine::Time::Delta() * _speed;
    // Starts again from 0 and drops the excess. At the default speed of 0.002 a round takes about
    // 500 seconds.
    _currentTime = advanced > 1 ? 0 : advanced;
    engine::Shader::Globals().SetFloat("_TimeInput", _currentTime);
    engine::Shader::Globals().SetFloat("_TimeTime", engine::Time::Now());
}
