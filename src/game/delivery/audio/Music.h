#pragma once

#include <array>

#include "game/app/singletons/AutoCreateSingleton.h"
#include "game/delivery/audio/AudioClipInfo.h"

namespace Framework {

/// Plays music on two sources in turn, so that one track fades out while the next fades in. Times are on the audio
/// clock; a fade takes 1 s unless a form says otherwise.
class Music : public AutoCreateManager<Music> {
public:
    using Clip = engine::AudioClip*;

    /// Each form that hands a volume on raises it by 1.3, and the tracks are levelled for that: the first two end at
    /// 1.3 cubed, the next three at 1.3 squared and the last two at 1.3.
    static void Play(const AudioClipInfo& clipInfo);
    static void Play(const AudioClipInfo& clipInfo, float fadeDuration);
    static void Play(const AudioClipInfo& clipInfo, float fadeDuration, float delay);
    static void Play(Clip clip, float volume);
    static void Play(Clip clip, float volume, float fadeDuration);
    static void Play(Clip clip, float volume, float fadeDuration, float delay);
    static void Play(Clip clip);
    static void Stop(float fadeDuration = DefaultFade, float delay = 0);

    static float Volume() { return Instance()->_volume; }
    static bool Mute() { return Instance()->_mute; }
    static bool Pause() { return Instance()->_pause; }
    static void SetVolume(float volume);
    static void SetMute(bool mute);
    static void SetPause(bool pause);
    float GetVolume() const { return _volume; }
    bool GetMute() const { return _mute; }
    bool GetPause() const { return _pause; }

protected:
    void OnWake() override;

private:
    static constexpr float DefaultFade = 1;
    static constexpr float _volumeAdjust = 1.3f;
    static constexpr size_t NumSources = 2;
    static constexpr double MinDelay = 0.25;

    void StartTrack(Clip clip, float volume, double fadeDuration, double delay);
    void StopTracks(double fadeDuration, double delay);
    engine::Routine FadeVolumeTo(engine::Ref<engine::AudioSource> source, float targetVolume, double duration,
                                 double delay);

    float _volume = 1;
    std::array<engine::Ref<engine::AudioSource>, NumSources> _sources;
    size_t _currentSource = 0;
    bool _mute = false;
    bool _pause = false;
};

}  // namespace Framework
