/*
 * Turns the game's time scale into a pitch, writing it just when the scale changes.
 */
#include "game/level/props/sound/TimeScaleToPitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "game/mission/GameTime.h"

REGISTER_TYPE(TimeScaleToPitch);

void TimeScaleToPitch::Reflect(engine::Type<TimeScaleToPitch>& type) {
    type.Field("_power", &TimeScaleToPitch::_power);
}

void TimeScaleToPitch::OnFirstFrame() {
    _source = GetComponent<engine::AudioSource>();
}

void TimeScaleToPitch::OnFrame() {
    const float scale = GameTime::TimeScale();
    // The last scale starts at 0, so a running game sets the pitch at once. A scale of 0.25 with a
    // power of 0.5 gives 0.5.
    if (std::exchange(_lastTimeScale, scale) != scale) _source->SetPitch(std::pow(scale, _power));
}
