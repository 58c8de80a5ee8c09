/*
 * Turns a sound recipe into finished channels, and those into the bytes of a WAV file. For one
 * channel the voices are played and summed, echoes and reverb are added, and a low cut follows. A
 * loop goes through these effects twice in a row and keeps the second round, so that what rings
 * past its end is heard at its start; a one-shot is cut at its length and faded at both ends. One
 * gain, shared by the channels, then sets the loudness, and the peaks are limited last.
 */
#include "bake/sound/Mixdown.h"

#include "bake/sound/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake::sound {
namespace {

constexpr float AttackSeconds = 0.0005f;
constexpr float ReleaseSeconds = 0.02f;

// Both ramps are straight, and the lowest factor wins where they overlap. The first and last
// samples become exactly 0, as their distance from an end is 0.
void FadeEnds(Signal& signal, float inSeconds, float outSeconds) {
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= std::min({1.0f, SecondsAt(i) / inSeconds, SecondsAt(signal.size() - 1 - i) / outSeconds});
    }
}

Signal SecondHalf(const Signal& signal) {
    return {signal.begin() + static_cast<ptrdiff_t>(signal.size() / 2), signal.end()};
}

/// A voice without a length in a loop is steady: it is played twice, and heard once its filters have settled.
Signal PlayNote(const Recipe& voice, size_t samples, bool loop, uint64_t seed) {
    // The period stays at one loop length, so the second half meets the same noise and contours as
    // the first. Its ends are not faded, since that would leave a dip at the seam.
    if (loop && !voice.Has("length")) return SecondHalf(PlayVoice(voice, 2 * samples, samples, seed));
    const size_t length = voice.Has("length") ? SamplesIn(voice.Float("length")) : samples;
    Signal note = PlayVoice(voice, length, length, seed);
    FadeEnds(note, AttackSeconds, ReleaseSeconds);
    return note;
}

/// `side` is -1 for the left channel, 1 for the right and 0 for the only one.
Signal MixVoices(const Recipe& recipe, size_t samples, bool loop, int side) {
    Signal mix(samples);
    // The right channel takes its seeds from another range, so that noise differs between the
    // ears. Within a channel the seed counts up, so that noise voices differ from one another.
    uint64_t seed = side > 0 ? 1'000'000 : 0;
    for (const Recipe& voice : recipe.Items("voices")) {
        const Signal note = PlayNote(voice, samples, loop, ++seed);
        // For a pan from -1 to 1 the squared gains of left and right add up to the same sum. A pan
        // of 0.5 gives the left sqrt(0.5) = 0.71 and the right sqrt(1.5) = 1.22; with side 0 it
        // has no effect.
        const float gain =
            voice.Float("gain", 1.0f) * std::sqrt(1.0f + static_cast<float>(side) * voice.Float("pan", 0.0f));
        const size_t start = SamplesIn(voice.Float("at", 0.0f));
        // A loop wraps the tail of a note round to the start, however long it is, while a one-shot
        // drops it.
        for (size_t i = 0; i < note.size() && (loop || start + i < samples); ++i)
            mix[(start + i) % samples] += gain * note[i];
    }
    return mix;
}

/// Each echo is `[seconds, gain]`; distance dulls it.
void AddEchoes(Signal& signal, const std::vector<Recipe>& echoes) {
    if (echoes.empty()) return;
    // Taken before the first echo is added, so that echoes repeat the dry mix and not one another.
    const Signal dull = Filter(Filter::Pass::Low, Contour(1300.0f), 0.6f).Applied(signal, signal.size());
    for (const Recipe& echo : echoes) {
        const glm::vec2 delayAndGain = echo.Vec2();
        const size_t delay = SamplesIn(delayAndGain.x);
        for (size_t i = delay; i < signal.size(); ++i) signal[i] += delayAndGain.y * dull[i - delay];
    }
}

/// `reverb` is `[seconds to die away, gain]`: damped combs side by side, then all-pass stages.
void AddReverb(Signal& signal, glm::vec2 reverb, int side) {
    constexpr std::array<size_t, 8> CombDelays{1433, 1601, 1867, 2053, 2251, 2399, 2687, 2903};
    constexpr std::array<size_t, 4> AllPassDelays{613, 449, 337, 227};
    // Slightly longer lines on the right make the two channels ring differently, which widens the
    // sound.
    const size_t spread = side > 0 ? 31 : 0;
    Signal wet(signal.size());
    for (const size_t combDelay : CombDelays) {
        Signal line(combDelay + spread);
        // Chosen so that the level falls to a thousandth, or 60 decibels, in `reverb.x` seconds. A
        // line of 1433 samples takes 0.0325 s a round, so 1 second needs a feedback of
        // 0.001^0.0325 = 0.80.
        const float feedback = std::pow(0.001f, SecondsAt(line.size()) / reverb.x);
        float damped = 0.0f;
        for (size_t i = 0; i < signal.size(); ++i) {
            // The slot is read before it is overwritten, so it still holds what went in one line
            // length ago. Smoothing it on the way back makes treble die away sooner than bass.
            float& delayed = line[i % line.size()];
            wet[i] += delayed / CombDelays.size();
            damped = std::lerp(damped, delayed, 0.45f);
            delayed = signal[i] + feedback * damped;
        }
    }
    for (const size_t allPassDelay : AllPassDelays) {
        Signal line(allPassDelay + spread);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& delayed = line[i % line.size()];
            // Lets all frequencies through at equal level but smears them in time, which blurs the
            // distinct repeats of the combs. The two factors of 0.6 must match for that.
            const float fed = wet[i] + 0.6f * delayed;
            wet[i] = delayed - 0.6f * fed;
            delayed = fed;
        }
    }
    for (size_t i = 0; i < signal.size(); ++i) signal[i] += reverb.y * wet[i];
}

Signal MixChannel(const Recipe& recipe, int side) {
    const size_t samples = SamplesIn(recipe.Float("length"));
    if (samples == 0) recipe["length"].Fail("expected seconds above 0");
    const bool loop = recipe.Bool("loop", false);
    Signal signal = MixVoices(recipe, samples, loop, side);
    if (loop) {
        signal.resize(2 * samples);
        std::copy_n(signal.begin(), samples, signal.begin() + static_cast<ptrdiff_t>(samples));
    }
    AddEchoes(signal, recipe.Items("echoes"));
    if (recipe.Has("reverb")) AddReverb(signal, recipe.Vec2("reverb"), side);
    // Removes any constant offset. It runs before the first round of a loop is dropped, so that
    // its own state has settled as well.
    signal = Filter(Filter::Pass::High, Contour(22.0f), 0.7f).Applied(signal, signal.size());
    if (loop) return SecondHalf(signal);
    // Fades out over the last fifth of the sound, after the effects, so that their tails end in
    // silence too.
    FadeEnds(signal, AttackSeconds, SecondsAt(samples) / 5);
    return signal;
}

/// Leaves all but the peaks alone, and bends those under the ceiling.
float Limited(float sample) {
    constexpr float Knee = 0.6f;
    const float over = std::abs(sample) - Knee;
    if (over <= 0) return sample;
    // The curve leaves the knee at a slope of 1, so there is no kink: a sample of 1.0 becomes 0.6
    // + 0.29 * tanh(0.4 / 0.29) = 0.86.
    return std::copysign(Knee + (Ceiling - Knee) * std::tanh(over / (Ceiling - Knee)), sample);
}

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::vector<Signal> MixDown(const Recipe& recipe) {
    std::vector<Signal> channels;
    for (const int side : recipe.Bool("stereo", false) ? std::vector{-1, 1} : std::vector{0}) {
        channels.push_back(MixChannel(recipe, side));
    }
    // In mono, front and back are the same channel. Silence measures as minus infinity, which no
    // gain could raise.
    const float loudness = std::max(Loudness(channels.front()), Loudness(channels.back()));
    if (!std::isfinite(loudness)) recipe["voices"].Fail("the sound is silent");
    // A sound at -30 that should be at -18 needs 12 decibels, a gain of 3.98. Using it for both
    // channels keeps their balance.
    const float gain = std::pow(10.0f, (recipe.Float("loudness") - loudness) / 20.0f);
    for (Signal& channel : channels) {
        for (float& sample : channel) sample = Limited(gain * sample);
    }
    return channels;
}

float Loudness(const Signal& signal) {
    const Signal heard = Filter(Filter::Pass::High, Contour(70.0f), 0.5f).Applied(signal, signal.size());
    const size_t window = std::min(SamplesIn(0.2f), heard.size());
    double energy = 0.0;
    double most = 0.0;
    for (size_t i = 0; i < heard.size(); ++i) {
        // A running sum: the newest square enters and the one that leaves the window is taken off.
        // A signal shorter than the window is measured as a whole.
        energy += std::pow(heard[i], 2) - (i >= window ? std::pow(heard[i - window], 2) : 0.0);
        most = std::max(most, energy);
    }
    return static_cast<float>(10.0 * std::log10(most / static_cast<double>(window)));
}

std::string ToWav(const std::vector<Signal>& channels) {
    constexpr size_t FormatSize = 16;
    constexpr size_t Uncompressed = 1;
    constexpr size_t Bits = 16;
    const size_t frameSize = channels.size() * Bits / 8;
    const size_t dataSize = channels.front().size() * frameSize;

    std::string bytes = "RIFF";
    // The size leaves out the first eight bytes: 20 covers the three tags and two size fields that
    // follow it, besides the format and data themselves.
    AppendLittleEndian(bytes, 20 + FormatSize + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, FormatSize, 4);
    AppendLittleEndian(bytes, Uncompressed, 2);
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, Bits, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (size_t i = 0; i < channels.front().size(); ++i) {
        for (const Signal& channel : channels) {
            // Needs samples within -1 and 1, which limiting ensures. The unsigned cast keeps the
            // two's complement bits, so -1 is written as ff ff.
            AppendLittleEndian(bytes, static_cast<uint16_t>(std::lround(channel[i] * 32767.0f)), 2);
        }
    }
    return bytes;
}

}  // namespace bake::sound
