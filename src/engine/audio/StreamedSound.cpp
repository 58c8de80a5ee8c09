/*
 * Reads a range of a sound's frames from its file and decodes them, with zeros for whatever could
 * not be read.
 */
#include "engine/audio/StreamedSound.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/ContentSource.h"

namespace engine {

Waveform StreamedSound::Read(std::size_t first, std::size_t frames) const {
    first = std::min(first, _layout.frames);
    // Cannot wrap below zero, since `first` was clamped: of 100 frames, 50 from 80 give 20.
    const std::size_t count = std::min(frames, _layout.frames - first);
    const std::size_t frameBytes = _layout.FrameBytes();
    std::string stored;
    if (!_failed && count > 0) {
        try {
            stored = _source->ReadPart(_file, _layout.dataOffset + first * frameBytes, count * frameBytes);
            if (stored.size() < count * frameBytes) {
                Log::Error("{} is shorter than when it was loaded", _file);
                _failed = true;
            }
        } catch (const std::runtime_error& error) {
            Log::Error("{} cannot be read again: {}", _file, error.what());
            _failed = true;
        }
    }
    Waveform piece = _layout.Decode(std::as_bytes(std::span(stored)));
    // Fills up a short or empty read, so a caller still gets `count` frames. Once `_failed` is
    // set, later reads skip the file and come out wholly as zeros.
    piece.samples.resize(count * static_cast<std::size_t>(_layout.channels));
    return piece;
}

}  // namespace engine
