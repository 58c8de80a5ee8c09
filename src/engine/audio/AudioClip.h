#pragma once

#include "engine/audio/Waveform.h"
#include "engine/scene/Asset.h"

namespace engine {

/// A sound, loaded from a WAV file. A missing or damaged one is logged and plays as a short beep.
class AudioClip : public Asset {
public:
    static Ref<AudioClip> StandIn(const std::string& path);

    explicit AudioClip(Waveform sound) : _sound(std::make_shared<const Waveform>(std::move(sound))) {}

    float Length() const { return _sound->Seconds(); }
    const std::shared_ptr<const Waveform>& Sound() const { return _sound; }
    /// A sound that plays on holds its waveform, not the clip.
    bool IsReloadable() const override { return true; }

private:
    std::shared_ptr<const Waveform> _sound;
};

}  // namespace engine
