/*
 * Forwards each call to the one AudioSystem, which holds the device, the volume, the clock and the
 * lists, so nothing is stored here.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine::Audio {

void OpenSpeakers() {
    // A null device is stored too and replaces the one before, so the check reads back what was
    // kept.
    SetDevice(AudioDevice::OpenSpeakers());
    if (!SystemOf<AudioSystem>().device) Log::Warning("There is no sound device, so the game is silent");
}

void SetDevice(std::shared_ptr<AudioDevice> device) {
    SystemOf<AudioSystem>().device = std::move(device);
}

void SetPaused(bool paused) {
    SystemOf<AudioSystem>().SetPaused(paused);
}

bool IsPaused() {
    return SystemOf<AudioSystem>().IsPaused();
}

void SetVolume(float volume) {
    SystemOf<AudioSystem>().volume = Clamp01(volume);
}

float Volume() {
    return SystemOf<AudioSystem>().volume;
}

double Clock() {
    return SystemOf<AudioSystem>().clock;
}

std::vector<Ref<AudioSource>> Sources() {
    return SystemOf<AudioSystem>().sources;
}

}  // namespace engine::Audio
