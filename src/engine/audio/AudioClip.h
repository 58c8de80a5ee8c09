#pragma once

#include <memory>

#include "engine/audio/StreamedSound.h"
#include "engine/scene/Asset.h"

namespace engine {

/// A sound, loaded from a WAV file. A missing or damaged one is logged and plays as a short beep. Its samples stay in
/// the file, and only a device that plays it reads them: a long one, such as music, a piece at a time, a short one
/// whole, into the device's own memory, when it first plays it.
class AudioClip : public Asset {
public:
    static Ref<AudioClip> StandIn(const std::string& path);

    /// Samples held in memory.
    explicit AudioClip(Waveform sound);
    /// A sound of a file.
    explicit AudioClip(std::shared_ptr<const StreamedSound> stream);

    float Length() const { return _sound.Seconds(); }
    const ClipSound& Sound() const { return _sound; }
    /// A sound that plays on holds its samples or its file, not the clip.
    bool IsReloadable() const override { return true; }

private:
    ClipSound _sound;
};

}  // namespace engine
