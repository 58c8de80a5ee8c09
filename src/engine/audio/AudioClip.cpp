#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

Waveform Beep() {
    constexpr float Hertz = 880;
    constexpr float Amplitude = 3000;
    Waveform beep;
    beep.samples.resize(beep.sampleRate / 10);
    for (size_t i = 0; i < beep.samples.size(); ++i) {
        beep.samples[i] = static_cast<int16_t>(Amplitude * std::sin(2 * Pi * Hertz * i / beep.sampleRate));
    }
    return beep;
}

Waveform DecodeOrBeep(const ResourceFile& file) {
    try {
        return Waveform::FromWav(std::as_bytes(std::span(file.bytes)));
    } catch (const std::runtime_error& error) {
        Log::Error("{}: {}", file.file, error.what());
        return Beep();
    }
}

Ref<Authored> LoadAudioClip(const ResourceFile& file) {
    const Ref<AudioClip> clip = CreateAsset<AudioClip>(DecodeOrBeep(file));
    clip->SetAssetName(file.name);
    return clip;
}

[[maybe_unused]] const bool wavRegistered = Resources::RegisterLoader(".wav", LoadAudioClip);

}  // namespace

Ref<AudioClip> AudioClip::StandIn(const std::string& path) {
    const Ref<AudioClip> clip = CreateAsset<AudioClip>(Beep());
    clip->SetAssetName(path.substr(path.rfind('/') + 1));
    return clip;
}

}  // namespace engine
