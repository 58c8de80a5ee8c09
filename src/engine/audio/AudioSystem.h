#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/World.h"

namespace engine {

class AudioListener;
class AudioReverbZone;
class AudioSource;

/// What the audio components share, and the step that plays the sources. Everything else goes through Audio.h.
class AudioSystem : public System {
public:
    void AfterLateSteps() override;

    const AudioListener* Listener() const;
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    std::shared_ptr<AudioDevice> device;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
    std::vector<Ref<AudioReverbZone>> zones;
    double clock = 0;
    float volume = 1;
    Reverb ambientReverb = Reverb::Off;

private:
    Reverb ReverbAtListener() const;

    bool _paused = false;
};

}  // namespace engine
