/*
 * Keeps what one source plays: a main playback of its clip, and any number of one-shots beside it.
 * Play and PlayOneShot only add a Playback; Advance then moves them on with the device and drops
 * those that are over. The settings are worked out afresh in each Advance, so changes of volume,
 * position or reverb reach sounds already playing. A source is in the AudioSystem's list only
 * while enabled, and disabling it stops everything.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioReverb.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(engine::AudioSource);

namespace engine {

void AudioSource::Reflect(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip).Field("volume", &AudioSource::_volume).Field("pitch", &AudioSource::_pitch);
    type.Field("loop", &AudioSource::_loop).Field("mute", &AudioSource::_mute);
    type.Field("playOnWake", &AudioSource::_playOnWake).Field("bypassEffects", &AudioSource::_bypassEffects);
    type.Field("spatial", &AudioSource::_spatial).Field("minDistance", &AudioSource::_minDistance);
    type.Field("maxDistance", &AudioSource::_maxDistance);
    type.Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);
}

void AudioSource::PlayAtPoint(AudioClip* clip, Vector3 position, float volume) {
    if (!clip) return;
    const Ref<AudioSource> source = SceneObject::Create("One-shot sound")->AddComponent<AudioSource>();
    source->Object().SetPosition(position);
    source->_spatial = true;
    // Makes Advance destroy the object once the sound is over, so the caller has nothing to clean
    // up.
    source->_destroyWhenSilent = true;
    source->PlayOneShot(clip, volume);
}

void AudioSource::PlayOnce(AudioClip* clip, float volume) {
    if (!clip) return;
    const Ref<AudioSource> source = SceneObject::Create("One-shot sound")->AddComponent<AudioSource>();
    source->Object().MakePersistent();
    source->_destroyWhenSilent = true;
    source->PlayOneShot(clip, volume);
}

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the same clip again lets it play on.
    if (clip != _clip) _playback.reset();
    _clip = clip;
}

void AudioSource::SetLinearRolloff(float minDistance, float maxDistance) {
    _linearRolloff = true;
    _minDistance = minDistance;
    _maxDistance = maxDistance;
}

void AudioSource::Play() {
    // The pause ends in any case. A paused playback goes on from where it was, while one that was
    // not paused starts over.
    const bool resumes = std::exchange(_paused, false) && _playback;
    if (resumes || !_clip || !IsActiveAndEnabled()) return;
    // The start time left by SetTime serves once; the next Play begins at 0.
    _playback.emplace(_clip->Sound(), 1.0f, std::exchange(_startTime, 0));
    _scheduledEnd.reset();
}

void AudioSource::PlayOneShot(AudioClip* clip, float volume) {
    if (clip && IsActiveAndEnabled()) _oneShots.emplace_back(clip->Sound(), volume);
}

void AudioSource::SetPaused(bool paused) {
    // With nothing to hold the source does not become paused, so a sound started later is not
    // caught by an old pause.
    _paused = paused && (_playback || !_oneShots.empty());
    if (_paused) Silence();
}

void AudioSource::Stop() {
    _playback.reset();
    _oneShots.clear();
    _paused = false;
    _startTime = 0;
}

void AudioSource::SetTime(float seconds) {
    if (_playback) {
        _playback->Seek(seconds);
    } else {
        _startTime = std::max(seconds, 0.0f);
    }
}

void AudioSource::OnEnable() {
    SystemOf<AudioSystem>().sources.emplace_back(this);
    if (_playOnWake) Play();
}

void AudioSource::OnDisable() {
    std::erase(SystemOf<AudioSystem>().sources, this);
    Stop();
}

void AudioSource::Silence() {
    if (_playback) _playback->Silence();
    for (Playback& oneShot : _oneShots) oneShot.Silence();
}

void AudioSource::Advance(float seconds, const AudioSystem& system) {
    if (!IsPlaying()) return;
    VoiceSettings settings = SettingsFor(system);
    // One-shots go first, while the loop setting is still off: a looping source must not make them
    // repeat.
    for (Playback& oneShot : _oneShots) oneShot.Advance(seconds, settings, system.device);
    _oneShots.remove_if([](const Playback& oneShot) { return oneShot.IsOver(); });

    if (_playback) {
        settings.loop = _loop;
        _playback->Advance(seconds, settings, system.device);
        if (_playback->IsOver() || (_scheduledEnd && system.clock >= *_scheduledEnd)) _playback.reset();
    }
    // Comes after the finished sounds were dropped, so the object goes in the same call as its
    // last sound.
    if (_destroyWhenSilent && !IsPlaying()) Destroy(&Object());
}

VoiceSettings AudioSource::SettingsFor(const AudioSystem& system) const {
    VoiceSettings settings{.volume = _mute ? 0 : _volume * system.volume, .pitch = _pitch};
    // Without a listener, or when not spatial, the sound keeps its full volume and has no
    // direction.
    if (const AudioListener* listener = system.Listener(); listener && _spatial) {
        const Vector3 offset = Object().Position() - listener->Object().Position();
        const float distance = Clamp(Length(offset), _minDistance, _maxDistance);
        if (distance > _minDistance) {
            // With distances 1 and 5, a source 3 away plays at a third of its volume, or with
            // linear rolloff at (3 - 5) / (1 - 5), a half. Beyond 5 the clamp holds the distance:
            // linear rolloff is silent there, the other stays at a fifth.
            settings.volume *=
                _linearRolloff ? InverseLerp(_maxDistance, _minDistance, distance) : _minDistance / distance;
        }
        settings.direction = Normalized(listener->Object().ToLocalDirection(offset));
    }
    if (!_bypassEffects) {
        const Ref<AudioReverbFilter> filter = GetComponent<AudioReverbFilter>();
        // An enabled filter on this object takes the place of the ambient reverb; the two are not
        // mixed.
        settings.reverb = filter && filter->IsEnabled() ? filter->Preset() : system.ambientReverb;
    }
    return settings;
}

}  // namespace engine
