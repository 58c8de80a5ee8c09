/*
 * After the late steps, moves the shared clock and advances the sources by the same unscaled time,
 * so sounds do not follow the game's time scale. Setting the global pause silences the sources
 * once, and then this step leaves the clock and sources alone until it is lifted.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioReverb.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSystem::AfterLateSteps() {
    if (device) device->Tidy();
    if (_paused) return;
    clock += Time::UnscaledDelta();
    ambientReverb = ReverbAtListener();
    for (AudioSource* source : sources) source->Advance(Time::UnscaledDelta(), *this);
}

const AudioListener* AudioSystem::Listener() const {
    // With several listeners, the last in the list is the one that hears.
    return listeners.empty() ? nullptr : listeners.back().Get();
}

void AudioSystem::SetPaused(bool paused) {
    _paused = paused;
    if (!paused) return;
    for (AudioSource* source : sources) source->Silence();
}

Reverb AudioSystem::ReverbAtListener() const {
    const AudioListener* listener = Listener();
    if (!listener) return Reverb::Off;
    const Ref<AudioReverbFilter> filter = listener->GetComponent<AudioReverbFilter>();
    if (filter && filter->IsEnabled()) return filter->Preset();
    // Where zones overlap, the first in the list wins.
    for (const AudioReverbZone* zone : zones) {
        if (zone->Contains(listener->Object().Position())) return zone->Preset();
    }
    return Reverb::Off;
}

}  // namespace engine
