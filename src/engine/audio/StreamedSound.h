#pragma once

#include <memory>
#include <string>

#include "engine/audio/Waveform.h"

namespace engine {

class ContentSource;

/// A long sound that stays in its file: a device reads it a piece at a time as it plays, and nothing else reads it.
class StreamedSound {
public:
    StreamedSound(WavLayout layout, std::string file, std::shared_ptr<const ContentSource> source)
        : _layout(layout), _file(std::move(file)), _source(std::move(source)) {}

    int Channels() const { return _layout.channels; }
    int SampleRate() const { return _layout.sampleRate; }
    std::size_t Frames() const { return _layout.frames; }
    float Seconds() const { return _layout.Seconds(); }

    /// Up to `frames` frames from `first`, fewer at its end. A file that cannot be read, or holds less than it did
    /// when it was loaded, plays on as silence, with the reason logged once.
    Waveform Read(std::size_t first, std::size_t frames) const;

private:
    WavLayout _layout;
    std::string _file;
    std::shared_ptr<const ContentSource> _source;
    mutable bool _failed = false;
};

/// What a playback plays: samples held in memory, or a long sound that a device reads from its file as it plays.
struct ClipSound {
    std::shared_ptr<const Waveform> samples;
    std::shared_ptr<const StreamedSound> stream;

    float Seconds() const { return samples ? samples->Seconds() : stream ? stream->Seconds() : 0; }
};

}  // namespace engine
