#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct Waveform;

/// Where and how a WAV file keeps its samples, as its header tells.
struct WavLayout {
    int channels = 1;
    int sampleRate = 44100;
    std::uint32_t encoding = 1;
    std::uint32_t bits = 16;
    /// Where the samples begin in the file.
    std::size_t dataOffset = 0;
    std::size_t frames = 0;

    /// Throws on what `Waveform::FromWav` refuses.
    static WavLayout Of(std::span<const std::byte> bytes);

    std::size_t FrameBytes() const { return static_cast<std::size_t>(channels) * (bits / 8); }
    float Seconds() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }
    /// The whole frames among stored samples, as the file keeps them.
    Waveform Decode(std::span<const std::byte> stored) const;
};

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
