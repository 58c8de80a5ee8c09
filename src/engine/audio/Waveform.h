#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A recorded sound, as interleaved 16-bit samples.
struct Waveform {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    /// Reads a mono or stereo WAV file of 8, 16, 24 or 32-bit integer or 32-bit float samples; throws on anything else.
    static Waveform FromWav(std::span<const std::byte> bytes);

    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate); }
    Waveform Mono() const;
};

}  // namespace engine
