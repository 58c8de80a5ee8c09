/*
 * Turns a resource file into a clip, and registers that loader for ".wav". A file with a source
 * becomes a StreamedSound, which keeps only the layout and the place to read from; one without is
 * decoded at once from its bytes. A runtime error on the way is logged and gives a beep, so the
 * loader still returns a clip.
 */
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
    // A tenth of a second holds 88 whole waves of 880 Hz, so the beep ends close to zero, without
    // a click.
    for (size_t i = 0; i < beep.samples.size(); ++i) {
        beep.samples[i] = static_cast<int16_t>(Amplitude * std::sin(2 * Pi * Hertz * i / beep.sampleRate));
    }
    return beep;
}

Ref<AudioClip> ClipOf(const ResourceFile& file) {
    const std::span<const std::byte> bytes = std::as_bytes(std::span(file.bytes));
    try {
        const WavLayout layout = WavLayout::Of(bytes);
        if (file.source) {
            return CreateAsset<AudioClip>(std::make_shared<const StreamedSound>(layout, file.file, file.source));
        }
        return CreateAsset<AudioClip>(
            layout.Decode(bytes.subspan(layout.dataOffset, layout.frames * layout.FrameBytes())));
    } catch (const std::runtime_error& error) {
        Log::Error("{}: {}", file.file, error.what());
        return CreateAsset<AudioClip>(Beep());
    }
}

Ref<Authored> LoadAudioClip(const ResourceFile& file) {
    const Ref<AudioClip> clip = ClipOf(file);
    clip->SetAssetName(file.name);
    return clip;
}

[[maybe_unused]] const bool wavRegistered = Resources::RegisterLoader(".wav", LoadAudioClip);

}  // namespace

AudioClip::AudioClip(Waveform sound)
    : _sound{.samples = std::make_shared<const Waveform>(std::move(sound)), .stream = {}} {}

AudioClip::AudioClip(std::shared_ptr<const StreamedSound> stream)
    : _sound{.samples = {}, .stream = std::move(stream)} {}

Ref<AudioClip> AudioClip::StandIn(const std::string& path) {
    const Ref<AudioClip> clip = CreateAsset<AudioClip>(Beep());
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    clip->SetAssetName(path.substr(path.rfind('/') + 1));
    return clip;
}

}  // namespace engine
