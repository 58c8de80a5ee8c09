/*
 * Names the fields of both components for reflection, and lists a zone with the AudioSystem while
 * it is enabled. A filter joins no list: a source looks for it on its own object.
 */
#include "engine/audio/AudioReverb.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(engine::AudioReverbFilter);
REGISTER_TYPE(engine::AudioReverbZone);

namespace engine {

void AudioReverbFilter::Reflect(Type<AudioReverbFilter>& type) {
    type.Field("preset", &AudioReverbFilter::_preset);
}

void AudioReverbZone::Reflect(Type<AudioReverbZone>& type) {
    type.Field("preset", &AudioReverbZone::_preset).Field("radius", &AudioReverbZone::_radius);
}

void AudioReverbZone::OnEnable() {
    SystemOf<AudioSystem>().zones.emplace_back(this);
}

void AudioReverbZone::OnDisable() {
    std::erase(SystemOf<AudioSystem>().zones, this);
}

}  // namespace engine
