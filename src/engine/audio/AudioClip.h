#pragma once

#include <memory>

#include "engine/audio/Waveform.h"
#include "engine/scene/Asset.h"

namespace engine {

class ContentSource;

/// A sound, loaded from a WAV file. A missing or damaged one is logged and plays as a short beep. A long one, such as
/// music, is read from its file whenever it starts to play, and its samples go once nothing plays them.
class AudioClip : public Asset {
public:
    /// Sounds at least this long wait in their files while they are not playing.
    static constexpr float LongSeconds = 10;

    static Ref<AudioClip> StandIn(const std::string& path);

    explicit AudioClip(Waveform sound);
    /// A long sound of a file.
    AudioClip(float seconds, std::string file, std::shared_ptr<const ContentSource> source);

    float Length() const { return _seconds; }
    /// The samples, for as long as they are held.
    std::shared_ptr<const Waveform> Sound() const;
    /// A sound that plays on holds its waveform, not the clip.
    bool IsReloadable() const override { return true; }

private:
    float _seconds = 0;
    /// A short sound's own.
    std::shared_ptr<const Waveform> _sound;
    /// A long sound's, while something plays it.
    mutable std::weak_ptr<const Waveform> _playing;
    std::string _file;
    std::shared_ptr<const ContentSource> _source;
};

}  // namespace engine
