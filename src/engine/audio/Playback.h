#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {

/// One run through a sound. It keeps its own time, so it ends when it should with or without a device.
class Playback {
public:
    Playback(ClipSound sound, float volume, float fromSeconds = 0);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback() { Silence(); }

    float Time() const { return _time; }
    void Seek(float seconds);
    bool IsOver() const { return _over; }

    /// Counts the time that has passed since it began to sound, and has the device play it with these settings.
    void Advance(float seconds, VoiceSettings settings, const std::shared_ptr<AudioDevice>& device);
    /// Gives its voice back until it is advanced again.
    void Silence();

private:
    ClipSound _sound;
    float _volume;
    float _time;
    bool _sounding = false;
    bool _over = false;
    std::shared_ptr<AudioDevice> _device;
    std::optional<AudioDevice::Voice> _voice;
};

}  // namespace engine
