/*
 * An enabled listener is appended to the AudioSystem's list and a disabled one removed, which
 * keeps them in order of enabling.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(engine::AudioListener);

namespace engine {

void AudioListener::OnEnable() {
    SystemOf<AudioSystem>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(SystemOf<AudioSystem>().listeners, this);
}

}  // namespace engine
