/*
 * Plays a single voice of a recipe as a mono signal. An oscillator makes the raw wave, resonators
 * side by side colour it, filters in a chain shape it further, and the level stage applies
 * envelope, decay, pulse and drive. All stages take their time modulo the same period, so contours
 * and noise repeat with it, while the oscillator's phase and the filters' states run on.
 */
#include "bake/sound/Voice.h"

#include "bake/frame/Dice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle };

constexpr double FullTurn = 2.0 * std::numbers::pi;

/// Rounds off the jump of a saw wave, which would otherwise fold back as stray tones.
double SmoothSaw(double phase, double step) {
    // Within one step of the jump a parabola is added on either side, so that both ends meet at 0.
    // With a step of 0.01, a phase of 0.005 gives -0.99 + 0.25 = -0.74. The phase must lie from 0
    // up to 1; a step of 0 skips both corrections and their divisions.
    double value = 2.0 * phase - 1.0;
    if (phase < step) value += std::pow(1.0 - phase / step, 2);
    if (phase > 1.0 - step) value -= std::pow(1.0 + (phase - 1.0) / step, 2);
    return value;
}

double WaveAt(Wave wave, double phase, double step, Dice& dice) {
    switch (wave) {
        case Wave::Sine: return std::sin(FullTurn * phase);
        case Wave::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Saw: return SmoothSaw(phase, step);
        // Two saws half a turn apart cancel their slopes and leave a square: -0.5 - 0.5 = -1 at
        // phase 0.25, and 1 at 0.75.
        case Wave::Square: return SmoothSaw(phase, step) - SmoothSaw(std::fmod(phase + 0.5, 1.0), step);
        case Wave::Noise: return dice.Range(-1.0f, 1.0f);
        // The step serves as the chance of a click at each sample, so `hz` sets the average number
        // of clicks a second.
        case Wave::Crackle: return dice.Chance(static_cast<float>(step)) ? dice.Range(-8.0f, 8.0f) : 0.0f;
    }
    return 0.0;
}

Signal Oscillate(const Recipe& voice, size_t samples, size_t period, uint64_t seed) {
    const Wave wave = voice["wave"].Choice<Wave>({{"sine", Wave::Sine},
                                                  {"triangle", Wave::Triangle},
                                                  {"saw", Wave::Saw},
                                                  {"square", Wave::Square},
                                                  {"noise", Wave::Noise},
                                                  {"crackle", Wave::Crackle}});
    // Noise has no pitch, so its recipe needs no `hz`.
    const Contour pitch = wave == Wave::Noise ? Contour(0.0f) : Contour(voice["hz"]);
    const glm::vec2 vibrato = voice.Vec2("vibrato", {0, 0});
    Dice dice(seed);
    double phase = 0.0;
    Signal signal(samples);
    for (size_t i = 0; i < samples; ++i) {
        // Starting the dice afresh makes the noise of each period the same, as a steady loop
        // needs.
        if (i % period == 0) dice = Dice(seed);
        const float seconds = SecondsAt(i % period);
        // Vibrato is a rate and a depth: {5, 0.02} sways the pitch by 2 percent, five times a
        // second. Adding up steps lets the pitch move without a jump in the wave.
        const double step =
            pitch.At(seconds) * (1.0 + vibrato.y * std::sin(FullTurn * vibrato.x * seconds)) / SampleRate;
        signal[i] = static_cast<float>(WaveAt(wave, phase, step, dice));
        phase = std::fmod(phase + step, 1.0);
    }
    return signal;
}

Signal ThroughResonators(const Signal& input, const std::vector<Recipe>& resonators, size_t period) {
    // Without this, a voice with no resonators would come out as an empty sum, and so silent.
    if (resonators.empty()) return input;
    Signal sum(input.size());
    for (const Recipe& resonator : resonators) {
        const Signal part = Filter(resonator).Applied(input, period);
        const float gain = resonator.Float("gain", 1.0f);
        for (size_t i = 0; i < sum.size(); ++i) sum[i] += gain * part[i];
    }
    return sum;
}

void ShapeLevel(Signal& signal, const Recipe& voice, size_t period) {
    const Contour envelope = voice.Has("envelope") ? Contour(voice["envelope"]) : Contour(1.0f);
    const float decay = voice.Float("decay", 0.0f);
    const glm::vec2 pulse = voice.Vec2("pulse", {0, 0});
    const float drive = voice.Float("drive", 0.0f);
    for (size_t i = 0; i < signal.size(); ++i) {
        const float seconds = SecondsAt(i % period);
        float level = envelope.At(seconds);
        // The level drops to 0.37 after `decay` seconds and to 0.14 after twice that.
        if (decay > 0) level *= std::exp(-seconds / decay);
        if (pulse.x > 0)
            level *= static_cast<float>(std::pow(0.5 - 0.5 * std::cos(FullTurn * pulse.x * seconds), pulse.y));
        // Drive comes after the level, so loud moments are bent more than quiet ones, and the
        // result stays within -1 and 1.
        signal[i] = drive > 0 ? std::tanh(drive * level * signal[i]) : level * signal[i];
    }
}

}  // namespace

Signal PlayVoice(const Recipe& voice, size_t samples, size_t period, uint64_t seed) {
    voice.AllowOnly({"wave", "hz", "vibrato", "filters", "resonators", "envelope", "decay", "pulse", "drive", "at",
                     "length", "gain", "pan"});
    Signal signal = ThroughResonators(Oscillate(voice, samples, period, seed), voice.Items("resonators"), period);
    for (const Recipe& filter : voice.Items("filters")) signal = Filter(filter).Applied(signal, period);
    ShapeLevel(signal, voice, period);
    return signal;
}

}  // namespace bake::sound
