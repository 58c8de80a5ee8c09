/*
 * Cross-fades tracks between two looping sources. The static Play forms scale the volume and lead
 * down to StartTrack, which switches to the other source, lets StopTracks fade out what still
 * sounds and then starts the fade-in. Both fades run as FadeVolumeTo routines. StopTracks cancels
 * the running ones first, so a new fade-in must be started after it.
 */
#include "game/delivery/audio/Music.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(Framework::Music);

namespace Framework {
namespace {

void EndTrack(engine::AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
}

}  // namespace

void Music::OnWake() {
    AutoCreateManager::OnWake();
    for (auto& source : _sources) {
        source = Object().AddComponent<engine::AudioSource>();
        source->SetBypassEffects(true);
        source->SetLoop(true);
    }
}

void Music::Play(const AudioClipInfo& clipInfo) {
    Play(clipInfo, DefaultFade);
}

void Music::Play(const AudioClipInfo& clipInfo, float fadeDuration) {
    // A clip volume of 0.5 leaves here as 0.65, and the two forms it then passes through make it
    // 0.845 and 1.0985.
    Play(clipInfo.Clip(), clipInfo.Volume() * _volumeAdjust, fadeDuration);
}

void Music::Play(const AudioClipInfo& clipInfo, float fadeDuration, float delay) {
    Play(clipInfo.Clip(), clipInfo.Volume() * _volumeAdjust, fadeDuration, delay);
}

void Music::Play(Clip clip, float volume) {
    Play(clip, volume, DefaultFade);
}

void Music::Play(Clip clip, float volume, float fadeDuration) {
    Play(clip, volume * _volumeAdjust, fadeDuration, 0);
}

void Music::Play(Clip clip, float volume, float fadeDuration, float delay) {
    Instance()->StartTrack(clip, volume * _volumeAdjust, fadeDuration, delay);
}

void Music::Play(Clip clip) {
    Play(clip, 1, DefaultFade, 0);
}

void Music::Stop(float fadeDuration, float delay) {
    Instance()->StopTracks(fadeDuration, delay);
}

void Music::SetVolume(float volume) {
    Music& music = *Instance();
    volume = engine::Clamp01(volume);
    // The sources already carry the old master volume, so they are scaled by the ratio: from 0.5
    // to 1 the factor is 2, and a source at 0.4 goes to 0.8. An old volume of 0 cannot be divided
    // by, so the new volume itself is the factor then.
    const float factor = engine::Approximately(music._volume, 0) ? volume : volume / music._volume;
    for (const auto& source : music._sources) {
        source->SetVolume(engine::Approximately(source->Volume(), 0) ? factor : source->Volume() * factor);
    }
    music._volume = volume;
}

void Music::SetMute(bool mute) {
    for (const auto& source : Instance()->_sources) source->SetMute(mute);
    Instance()->_mute = mute;
}

void Music::SetPause(bool pause) {
    Music& music = *Instance();
    music._pause = pause;
    engine::AudioSource& current = *music._sources[music._currentSource];
    pause ? current.Pause() : current.Play();
}

void Music::StartTrack(Clip clip, float volume, double fadeDuration, double delay) {
    delay = std::max(delay, MinDelay);
    _currentSource = (_currentSource + 1) % NumSources;
    const engine::Ref<engine::AudioSource> next = _sources[_currentSource];
    next->SetVolume(0);
    // Stopped before StopTracks runs, so that StopTracks passes over this source. This also cuts
    // off a track that was still fading out on it.
    next->Stop();
    StopTracks(fadeDuration, delay);
    next->SetClip(clip);
    next->Play();
    if (fadeDuration > 0) {
        StartRoutine(FadeVolumeTo(next, volume, fadeDuration, delay));
    } else {
        // Without a fade the delay has no effect: StopTracks has ended the old track at once, and
        // this one is heard at once.
        next->SetVolume(_volume * volume);
    }
}

void Music::StopTracks(double fadeDuration, double delay) {
    StopAllRoutines();
    for (const auto& source : _sources) {
        if (!source->IsPlaying()) continue;
        if (fadeDuration == 0) {
            EndTrack(*source);
            continue;
        }
        StartRoutine(FadeVolumeTo(source, 0, fadeDuration, delay));
        source->ScheduleEnd(engine::Audio::Clock() + fadeDuration + delay);
    }
}

engine::Routine Music::FadeVolumeTo(engine::Ref<engine::AudioSource> source, float targetVolume, double duration,
                                    double delay) {
    const double due = engine::Audio::Clock() + delay;
    AWAIT(engine::Until([due] { return engine::Audio::Clock() >= due; }));
    const double start = engine::Audio::Clock();
    // Read after the wait, so a volume change made during the delay counts.
    const float initial = source->Volume();
    const auto elapsed = [start] { return engine::Audio::Clock() - start; };
    while (elapsed() < duration) {
        source->SetVolume(engine::Lerp(initial, targetVolume, static_cast<float>(elapsed() / duration)) * _volume);
        AWAIT(engine::NextFrame());
    }
    // The loop ends when the time is up, without setting the exact target. A target of 0 also
    // takes the clip off the source.
    source->SetVolume(targetVolume * _volume);
    if (targetVolume == 0) EndTrack(*source);
}

}  // namespace Framework
