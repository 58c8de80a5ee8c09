#pragma once

#include <memory>

#include "engine/audio/StreamedSound.h"
#include "engine/scene/Asset.h"

namespace engine {

/// A sound, loaded from a WAV file. A missing or damaged one is logged and plays as a short beep. A long one, such as
/// music, stays in its file, and only a device that plays it reads it, a piece at a time.
class AudioClip : public Asset {
public:
    /// Sounds at least this long stay in their files.
    static constexpr float LongSeconds = 10;

    static Ref<AudioClip> StandIn(const std::string& path);

    explicit AudioClip(Waveform sound);
    /// A long sound of a file.
    explicit AudioClip(std::shared_ptr<const StreamedSound> stream);

    float Length() const { return _sound.Seconds(); }
    const ClipSound& Sound() const { return _sound; }
    /// A sound that plays on holds its samples or its file, not the clip.
    bool IsReloadable() const override { return true; }

private:
    ClipSound _sound;
};

}  // namespace engine
