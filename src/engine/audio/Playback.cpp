/*
 * Counts a sound's position by itself and makes a device voice follow it. `Advance` starts,
 * adjusts or releases the voice; `Silence` and `Seek` drop it, and the next `Advance` starts
 * another from the kept time.
 */
#include "engine/audio/Playback.h"

namespace engine {

Playback::Playback(ClipSound sound, float volume, float fromSeconds)
    : _sound(std::move(sound)), _volume(volume), _time(fromSeconds) {}

void Playback::Seek(float seconds) {
    Silence();
    _time = Clamp(seconds, 0.0f, _sound.Seconds());
}

void Playback::Advance(float seconds, VoiceSettings settings, const std::shared_ptr<AudioDevice>& device) {
    // The first advance after a silence adds no time, as nothing sounded before it. Later, 0.5
    // seconds at pitch 2 add 1.
    if (std::exchange(_sounding, true)) _time += seconds * std::max(settings.pitch, 0.0f);
    const float length = _sound.Seconds();
    if (settings.loop && length > 0) _time = std::fmod(_time, length);
    _over = _time >= length;
    settings.volume *= _volume;

    if (_over) {
        if (const auto voice = std::exchange(_voice, std::nullopt)) _device->Release(*voice);
    } else if (_voice) {
        _device->Adjust(*_voice, settings);
    } else if (device) {
        _device = device;
        _voice = device->Start(_sound, settings, _time);
    }
}

void Playback::Silence() {
    if (const auto voice = std::exchange(_voice, std::nullopt)) _device->Stop(*voice);
    _sounding = false;
}

}  // namespace engine
