#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/scene/ContentSource.h"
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

Waveform DecodeOrBeep(const std::string& file, std::string_view bytes) {
    try {
        return Waveform::FromWav(std::as_bytes(std::span(bytes)));
    } catch (const std::runtime_error& error) {
        Log::Error("{}: {}", file, error.what());
        return Beep();
    }
}

Ref<Authored> LoadAudioClip(const ResourceFile& file) {
    Waveform sound = DecodeOrBeep(file.file, file.bytes);
    const Ref<AudioClip> clip = sound.Seconds() >= AudioClip::LongSeconds && file.source
                                    ? CreateAsset<AudioClip>(sound.Seconds(), file.file, file.source)
                                    : CreateAsset<AudioClip>(std::move(sound));
    clip->SetAssetName(file.name);
    return clip;
}

[[maybe_unused]] const bool wavRegistered = Resources::RegisterLoader(".wav", LoadAudioClip);

}  // namespace

AudioClip::AudioClip(Waveform sound)
    : _seconds(sound.Seconds()), _sound(std::make_shared<const Waveform>(std::move(sound))) {}

AudioClip::AudioClip(float seconds, std::string file, std::shared_ptr<const ContentSource> source)
    : _seconds(seconds), _file(std::move(file)), _source(std::move(source)) {}

Ref<AudioClip> AudioClip::StandIn(const std::string& path) {
    const Ref<AudioClip> clip = CreateAsset<AudioClip>(Beep());
    clip->SetAssetName(path.substr(path.rfind('/') + 1));
    return clip;
}

std::shared_ptr<const Waveform> AudioClip::Sound() const {
    if (_sound) return _sound;
    if (std::shared_ptr<const Waveform> playing = _playing.lock()) return playing;
    // A file that went away or bad since plays as the beep, as it would have from the start.
    Waveform read;
    try {
        read = DecodeOrBeep(_file, _source->Read(_file));
    } catch (const std::runtime_error& error) {
        Log::Error("{} cannot be read again: {}", _file, error.what());
        read = Beep();
    }
    auto sound = std::make_shared<const Waveform>(std::move(read));
    _playing = sound;
    return sound;
}

}  // namespace engine
