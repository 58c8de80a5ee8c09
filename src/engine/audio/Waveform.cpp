/*
 * Finds the format and samples in a WAV file's bytes and turns the samples into signed 16-bit
 * ones. `WavLayout::Of` checks the header once, and `Decode` relies on those checks, so it can be
 * given the whole sound or just a piece of it. The helpers that parse go through `Slice`, which
 * throws instead of reading past the end.
 */
#include "engine/audio/Waveform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
namespace {

using WavBytes = std::span<const std::byte>;

constexpr std::uint32_t IntegerSamples = 1;
constexpr std::uint32_t FloatSamples = 3;
constexpr std::uint32_t ExtensibleFormat = 0xfffe;
constexpr std::uint32_t MaxSampleRate = 384000;
constexpr std::size_t RiffHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;

WavBytes Slice(WavBytes bytes, std::size_t offset, std::size_t size) {
    // Compares by subtraction, because `offset + size` could wrap around.
    if (offset > bytes.size() || size > bytes.size() - offset) {
        throw std::runtime_error("the WAV file is cut short");
    }
    return bytes.subspan(offset, size);
}

std::uint32_t NumberAt(WavBytes bytes, std::size_t offset, std::size_t size) {
    std::uint32_t number = 0;
    int shift = 0;
    for (const std::byte byte : Slice(bytes, offset, size)) {
        // The lowest byte comes first: 0x44 0xAC gives 0xAC44, which is 44100. The result has room
        // for four bytes at most.
        number |= std::to_integer<std::uint32_t>(byte) << shift;
        shift += 8;
    }
    return number;
}

std::string_view TagAt(WavBytes bytes, std::size_t offset) {
    return {reinterpret_cast<const char*>(Slice(bytes, offset, 4).data()), 4};
}

WavBytes FindChunk(WavBytes file, std::string_view tag) {
    for (std::size_t offset = RiffHeaderSize; offset < file.size();) {
        const std::size_t size = NumberAt(file, offset + 4, 4);
        if (TagAt(file, offset) == tag) {
            return Slice(file, offset + ChunkHeaderSize, size);
        }
        // Chunks are padded to an even length: one of 5 bytes moves the offset by 8 + 5 + 1 = 14.
        offset += ChunkHeaderSize + size + size % 2;
    }
    throw std::runtime_error("the WAV file has no \"" + std::string(tag) + "\" chunk");
}

std::int16_t ToSample(std::uint32_t stored, std::uint32_t encoding, std::uint32_t bits) {
    if (encoding == FloatSamples) {
        const float value = std::bit_cast<float>(stored);
        // NaN becomes silence, since the clamp would let it through and its conversion to an
        // integer is undefined.
        return std::isnan(value) ? std::int16_t{0} : static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767);
    }
    // Only 8-bit samples are unsigned.
    return static_cast<std::int16_t>(bits == 8 ? (stored ^ 0x80) << 8 : stored >> (bits - 16));
}

}  // namespace

WavLayout WavLayout::Of(std::span<const std::byte> bytes) {
    if (TagAt(bytes, 0) != "RIFF" || TagAt(bytes, 8) != "WAVE") {
        throw std::runtime_error("not a WAV file");
    }
    const WavBytes format = FindChunk(bytes, "fmt ");
    // An extensible header has the real encoding at the start of its sub-format, 24 bytes in.
    const std::uint32_t encoding = NumberAt(format, NumberAt(format, 0, 2) == ExtensibleFormat ? 24 : 0, 2);
    const std::uint32_t channels = NumberAt(format, 2, 2);
    const std::uint32_t rate = NumberAt(format, 4, 4);
    const std::uint32_t bits = NumberAt(format, 14, 2);
    const bool isInteger = encoding == IntegerSamples && bits >= 8 && bits <= 32 && bits % 8 == 0;
    const bool isFloat = encoding == FloatSamples && bits == 32;
    if (!(isInteger || isFloat) || channels < 1 || channels > 2 || rate == 0 || rate > MaxSampleRate) {
        throw std::runtime_error("the WAV file is not plain mono or stereo sound");
    }

    const WavBytes data = FindChunk(bytes, "data");
    // `data` is a view into `bytes`, so the distance between their starts is the offset in the
    // file.
    WavLayout layout{.channels = static_cast<int>(channels),
                     .sampleRate = static_cast<int>(rate),
                     .encoding = encoding,
                     .bits = bits,
                     .dataOffset = static_cast<std::size_t>(data.data() - bytes.data()),
                     .frames = 0};
    // The checks above keep a frame at one byte or more, so this never divides by zero. A partial
    // last frame is dropped: 10 bytes of 16-bit stereo make 2 frames.
    layout.frames = data.size() / layout.FrameBytes();
    return layout;
}

Waveform WavLayout::Decode(std::span<const std::byte> stored) const {
    const std::size_t width = bits / 8;
    Waveform waveform{.channels = channels, .sampleRate = sampleRate, .samples = {}};
    waveform.samples.resize(stored.size() / FrameBytes() * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < waveform.samples.size(); ++i) {
        waveform.samples[i] = ToSample(NumberAt(stored, i * width, width), encoding, bits);
    }
    return waveform;
}

Waveform Waveform::FromWav(std::span<const std::byte> bytes) {
    const WavLayout layout = WavLayout::Of(bytes);
    return layout.Decode(bytes.subspan(layout.dataOffset, layout.frames * layout.FrameBytes()));
}

Waveform Waveform::Mono() const {
    if (channels == 1) {
        return *this;
    }
    Waveform mono{.channels = 1, .sampleRate = sampleRate, .samples = {}};
    mono.samples.resize(samples.size() / 2);
    for (std::size_t i = 0; i < mono.samples.size(); ++i) {
        // The sum is worked out as `int`, so 30000 and 30000 give 30000 without overflow.
        mono.samples[i] = static_cast<std::int16_t>((samples[2 * i] + samples[2 * i + 1]) / 2);
    }
    return mono;
}

}  // namespace engine
