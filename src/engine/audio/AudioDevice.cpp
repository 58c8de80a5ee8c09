/*
 * Plays sounds through OpenAL, where a voice is an OpenAL source. Start gives a short sound one
 * buffer, shared through a cache by all voices that play it, and a long one a stream with its own
 * small queue of buffers. Adjust sets how a voice is heard, and Tidy must be called regularly,
 * since it refills the queues and frees what has ended. Voices leave through Stop, at once, or
 * through Release, after which Tidy stops them when they fall silent.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx-presets.h>
#include <AL/efx.h>

#include <algorithm>

namespace engine {
namespace {

/// OpenAL refuses a pitch of zero.
constexpr float LowestPitch = 0.01f;
/// A long sound is queued in pieces of half a second, two seconds ahead: enough for the longest frame of a load.
constexpr int StreamPieces = 4;
constexpr int PiecesPerSecond = 2;

EFXEAXREVERBPROPERTIES PropertiesOf(Reverb reverb) {
    switch (reverb) {
        case Reverb::Alley: return EFX_REVERB_PRESET_ALLEY;
        case Reverb::Room: return EFX_REVERB_PRESET_ROOM;
        case Reverb::Hangar: return EFX_REVERB_PRESET_HANGAR;
        case Reverb::Mountains: return EFX_REVERB_PRESET_MOUNTAINS;
        default: return EFX_REVERB_PRESET_CITY;
    }
}

// The type comes first, because an effect accepts the reverb parameters only once it is a reverb.
void SetUpReverb(ALuint effect, const EFXEAXREVERBPROPERTIES& properties) {
    alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alEffectf(effect, AL_REVERB_DENSITY, properties.flDensity);
    alEffectf(effect, AL_REVERB_DIFFUSION, properties.flDiffusion);
    alEffectf(effect, AL_REVERB_GAIN, properties.flGain);
    alEffectf(effect, AL_REVERB_GAINHF, properties.flGainHF);
    alEffectf(effect, AL_REVERB_DECAY_TIME, properties.flDecayTime);
    alEffectf(effect, AL_REVERB_DECAY_HFRATIO, properties.flDecayHFRatio);
    alEffectf(effect, AL_REVERB_REFLECTIONS_GAIN, properties.flReflectionsGain);
    alEffectf(effect, AL_REVERB_REFLECTIONS_DELAY, properties.flReflectionsDelay);
    alEffectf(effect, AL_REVERB_LATE_REVERB_GAIN, properties.flLateReverbGain);
    alEffectf(effect, AL_REVERB_LATE_REVERB_DELAY, properties.flLateReverbDelay);
}

bool IsSounding(ALuint source) {
    // Starts as stopped, so that a failed query counts as a voice that has ended.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             LoopbackRate,
                             0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

// Takes over the opened device: it is closed here if no context can be made, and otherwise by the
// destructor.
std::unique_ptr<AudioDevice> AudioDevice::Open(ALCdevice* device, const int* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    // OpenAL calls act on the current context, so this comes before any of them.
    alcMakeContextCurrent(context);
    // Sources work out their own loudness; the device only places them left or right.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::~AudioDevice() {
    // Voices go before the buffers, since OpenAL refuses to delete a buffer that a source still
    // uses.
    for (const Voice voice : _released) Stop(voice);
    for (const auto& [reverb, unit] : _reverbs) {
        alDeleteAuxiliaryEffectSlots(1, &unit.slot);
        alDeleteEffects(1, &unit.effect);
    }
    for (const auto& [key, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    // A context must not be current when it is destroyed, and the device can be closed only after
    // its contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

std::optional<AudioDevice::Voice> AudioDevice::Start(const ClipSound& sound, const VoiceSettings& settings,
                                                     float fromSeconds) {
    if (!sound.samples && !sound.stream) return std::nullopt;
    // Clears any earlier error, so that the check below speaks of alGenSources alone.
    alGetError();
    Voice voice = 0;
    alGenSources(1, &voice);
    if (alGetError() != AL_NO_ERROR) return std::nullopt;

    // Positions count from the listener, so a direction can serve as the position as it stands.
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    // Only a mono sound can be given a direction.
    const int channels = sound.samples ? sound.samples->channels : sound.stream->Channels();
    const bool mono = settings.direction && channels > 1;
    if (sound.stream && sound.stream->IsLong()) {
        Stream& stream = StartStream(voice, sound.stream, mono, fromSeconds);
        // Comes before Feed, which needs the loop flag to know whether to go on from the start
        // when the sound ends within the first pieces.
        Adjust(voice, settings);
        Feed(voice, stream);
        return voice;
    }
    // A short sound is set up in full before it plays, so its first moment already has the right
    // place, volume and offset.
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(sound, mono)));
    alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
    Adjust(voice, settings);
    alSourcePlay(voice);
    return voice;
}

AudioDevice::Stream& AudioDevice::StartStream(Voice voice, const std::shared_ptr<const StreamedSound>& sound, bool mono,
                                              float fromSeconds) {
    Stream& stream = _streams[voice];
    stream.sound = sound;
    stream.mono = mono;
    // Seconds become frames: 1.5 seconds at 44100 Hz is frame 66150. A negative time starts at 0,
    // and one past the end is held to the end, where a looping sound wraps round and another
    // queues nothing.
    const auto from = static_cast<std::size_t>(std::max(fromSeconds, 0.0f) * static_cast<float>(sound->SampleRate()));
    stream.next = std::min(sound->Frames(), from);
    stream.buffers.resize(StreamPieces);
    alGenBuffers(StreamPieces, stream.buffers.data());
    // No buffer is queued yet, so all are spare and the first Feed fills them.
    stream.spare = stream.buffers;
    return stream;
}

// Takes back the buffers that were played, refills each spare one with the next piece, and starts
// the voice if it is not playing. It serves both the first fill from Start and the later ones from
// Tidy.
void AudioDevice::Feed(Voice voice, Stream& stream) {
    ALint played = 0;
    alGetSourcei(voice, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice, 1, &buffer);
        stream.spare.push_back(buffer);
    }
    const std::size_t frames = stream.sound->Frames();
    // At 44100 Hz a piece is 22050 frames, so the four buffers hold two seconds.
    const auto pieceFrames = static_cast<std::size_t>(stream.sound->SampleRate() / PiecesPerSecond);
    bool queued = false;
    while (!stream.spare.empty() && frames > 0) {
        // The last piece may be shorter than the others. At the end a looping sound goes on from
        // frame 0 within the same queue, without a gap, while another leaves its remaining buffers
        // spare.
        if (stream.next >= frames) {
            if (!stream.loop) break;
            stream.next = 0;
        }
        Waveform piece = stream.sound->Read(stream.next, pieceFrames);
        // Samples count each channel apart: 44100 samples of a stereo piece are 22050 frames.
        stream.next += piece.samples.size() / static_cast<std::size_t>(piece.channels);
        if (stream.mono) piece = piece.Mono();
        const ALuint buffer = stream.spare.back();
        stream.spare.pop_back();
        alBufferData(buffer, piece.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, piece.samples.data(),
                     static_cast<ALsizei>(piece.samples.size() * sizeof(std::int16_t)), piece.sampleRate);
        alSourceQueueBuffers(voice, 1, &buffer);
        queued = true;
    }
    // A source that played its whole queue has stopped and does not go on by itself when more is
    // queued. All its old buffers count as played by then and were taken off above, so it resumes
    // with the new pieces.
    if (queued && !IsSounding(voice)) alSourcePlay(voice);
}

void AudioDevice::Adjust(Voice voice, const VoiceSettings& settings) {
    // A long sound loops by being read from its start again.
    const auto stream = _streams.find(voice);
    if (stream != _streams.end()) stream->second.loop = settings.loop;
    // Without a direction the voice sits at the listener, in the centre.
    const Vector3 direction = settings.direction.value_or(Vector3(0));
    // OpenAL's listener looks along negative z by default, so (0, 0, 1) becomes (0, 0, -1),
    // straight ahead.
    alSource3f(voice, AL_POSITION, direction.x, direction.y, -direction.z);
    alSourcef(voice, AL_GAIN, Clamp01(settings.volume));
    alSourcef(voice, AL_PITCH, std::max(settings.pitch, LowestPitch));
    // OpenAL must not loop a stream: it would repeat the queued pieces and never report them as
    // played, so Feed would get no buffer back.
    alSourcei(voice, AL_LOOPING, settings.loop && stream == _streams.end() ? AL_TRUE : AL_FALSE);
    alSource3i(voice, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(SlotOf(settings.reverb)), 0, AL_FILTER_NULL);
}

void AudioDevice::Stop(Voice voice) {
    alSourceStop(voice);
    if (const auto stream = _streams.find(voice); stream != _streams.end()) {
        // Detaches the whole queue, without which the buffers would still be in use and could not
        // be deleted. The shared buffer of a short sound is left to the cache.
        alSourcei(voice, AL_BUFFER, 0);
        alDeleteBuffers(static_cast<ALsizei>(stream->second.buffers.size()), stream->second.buffers.data());
        _streams.erase(stream);
    }
    alDeleteSources(1, &voice);
}

void AudioDevice::Release(Voice voice) {
    // A looping voice would never end, and Tidy would never free it.
    alSourcei(voice, AL_LOOPING, AL_FALSE);
    if (const auto stream = _streams.find(voice); stream != _streams.end()) stream->second.loop = false;
    _released.push_back(voice);
}

void AudioDevice::Tidy() {
    // Feeding comes first: a released stream that ran dry with pieces left to read starts again
    // here, and the check below does not take it for ended.
    for (auto& [voice, stream] : _streams) Feed(voice, stream);
    std::erase_if(_released, [this](Voice voice) {
        if (IsSounding(voice)) return false;
        Stop(voice);
        return true;
    });
    // A released voice may still play a buffer whose sound nothing else holds, so the cache is
    // left alone until all of them have ended.
    if (!_released.empty()) return;
    std::erase_if(_buffers, [this](const auto& entry) {
        const auto& sound = entry.first.first;
        // The cache's own keys hold the sound too, once for each form it was played in. With both
        // a mono and an unmixed buffer that makes two, so a use count of 2 means that nobody else
        // holds it, and 3 that somebody does.
        const auto ownUses = _buffers.count({sound, false}) + _buffers.count({sound, true});
        if (static_cast<std::size_t>(sound.use_count()) > ownUses) return false;
        alDeleteBuffers(1, &entry.second);
        return true;
    });
}

std::vector<float> AudioDevice::Render(int frames) {
    // Two floats to a frame: 100 frames fill 200.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(_device, samples.data(), frames);
    return samples;
}

unsigned AudioDevice::BufferOf(const ClipSound& sound, bool mono) {
    // The key shares ownership, so the address cannot pass to another sound while its buffer is
    // cached.
    const std::shared_ptr<const void> key =
        sound.samples ? std::shared_ptr<const void>(sound.samples) : std::shared_ptr<const void>(sound.stream);
    // A new entry starts as 0, which is never the name of an OpenAL buffer, so 0 means not yet
    // filled.
    unsigned& buffer = _buffers[{key, mono}];
    if (buffer == 0) {
        // The file is read only when there are no samples in memory; those are used by reference,
        // without a copy.
        const Waveform read = sound.samples ? Waveform() : sound.stream->Read(0, sound.stream->Frames());
        const Waveform& whole = sound.samples ? *sound.samples : read;
        const Waveform mixedDown = mono ? whole.Mono() : Waveform();
        const Waveform& data = mono ? mixedDown : whole;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, data.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, data.samples.data(),
                     static_cast<ALsizei>(data.samples.size() * sizeof(std::int16_t)), data.sampleRate);
    }
    return buffer;
}

// Each kind of reverb gets one effect and slot on first use, shared by all voices that ask for it
// and kept until the device goes.
unsigned AudioDevice::SlotOf(Reverb reverb) {
    if (reverb == Reverb::Off) return AL_EFFECTSLOT_NULL;
    ReverbUnit& unit = _reverbs[reverb];
    if (unit.slot == 0) {
        alGenEffects(1, &unit.effect);
        SetUpReverb(unit.effect, PropertiesOf(reverb));
        alGenAuxiliaryEffectSlots(1, &unit.slot);
        // The slot takes a copy of the effect's parameters at this moment, so they must be set
        // before.
        alAuxiliaryEffectSloti(unit.slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(unit.effect));
    }
    return unit.slot;
}

}  // namespace engine
