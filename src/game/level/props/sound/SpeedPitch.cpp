/*
 * Measures movement and turning between frames and eases the source's pitch towards a value built
 * from them.
 */
#include "game/level/props/sound/SpeedPitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(SpeedPitch);

void SpeedPitch::Reflect(engine::Type<SpeedPitch>& type) {
    type.Field("pitchAdjustSpeed", &SpeedPitch::pitchAdjustSpeed).Field("_pitchOffset", &SpeedPitch::_pitchOffset);
    type.Field("_translationSensivity", &SpeedPitch::_translationSensivity);
    type.Field("_rotationSensivity", &SpeedPitch::_rotationSensivity);
}

void SpeedPitch::OnFirstFrame() {
    _lastPosition = Object().Position();
    _lastRotation = Object().EulerAngles();
}

void SpeedPitch::OnFrame() {
    const engine::Vector3 position = Object().Position(), angles = Object().EulerAngles();
    // The exchange stores the new position and hands back the old one. It comes before the zero
    // check, so movement during a frozen frame is not counted later.
    const float moved = engine::Distance(position, std::exchange(_lastPosition, position));
    const float turned = engine::Distance(angles, std::exchange(_lastRotation, angles));
    const float delta = engine::Time::Delta();
    if (delta == 0) return;
    // With an offset of 1, a speed of 10 and a sensitivity of 0.05 this is 1.5, or 0.75 at half
    // time scale.
    const float wanted = engine::Time::Scale() *
                         (_pitchOffset + moved / delta * _translationSensivity + turned / delta * _rotationSensivity);
    engine::AudioSource& source = *GetComponent<engine::AudioSource>();
    source.SetPitch(engine::Lerp(source.Pitch(), wanted, pitchAdjustSpeed * delta));
}
