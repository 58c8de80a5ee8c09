#pragma once

#include <memory>
#include <string>

#include "engine/audio/Waveform.h"

namespace engine {

class ContentSource;

/// A sound that stays in its file, and that only a device reads: a long one a piece at a time as it plays, a short
/// one whole when it first plays it.
class StreamedSound {
public:
    /// Sounds at least this long are read a piece at a time.
    static constexpr float LongSeconds = 10;

    StreamedSound(WavLayout layout, std::string file, std::shared_ptr<const ContentSource> source)
        : _layout(layout), _file(std::move(file)), _source(std::move(source)) {}

    int Channels() const { return _layout.channels; }
    int SampleRate() const { return _layout.sampleRate; }
    std::size_t Frames() const { return _layout.frames; }
    float Seconds() const { return _layout.Seconds(); }
    bool IsLong() const { return Seconds() >= LongSeconds; }

    /// Up to `frames` frames from `first`, fewer at its end. A file that cannot be read, or holds less than it did
    /// when it was loaded, plays on as silence, with the reason logged once.
    Waveform Read(std::size_t first, std::size_t frames) const;

private:
    WavLayout _layout;
    std::string _file;
    std::shared_ptr<const ContentSource> _source;
    mutable bool _failed = false;
};

/// What a playback plays: samples held in memory, or a sound that a device reads from its file.
struct ClipSound {
    std::shared_ptr<const Waveform> samples;
    std::shared_ptr<const StreamedSound> stream;

    float Seconds() const { return samples ? samples->Seconds() : stream ? stream->Seconds() : 0; }
};

}  // namespace engine
