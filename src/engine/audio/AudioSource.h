#pragma once

#include <list>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Playback.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a clip, and any number of one-shots beside it, in real time. Being disabled stops them all.
class AudioSource : public Component {
public:
    static void Reflect(Type<AudioSource>& type);

    /// Plays the clip once from a place in the scene.
    static void PlayAtPoint(AudioClip* clip, Vector3 position, float volume = 1);
    /// Plays the clip once, from no place and across scene loads.
    static void PlayOnce(AudioClip* clip, float volume = 1);

    Ref<AudioClip> Clip() const { return _clip; }
    /// Another clip stops the one that plays.
    void SetClip(AudioClip* clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool Loops() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool IsMuted() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    /// A spatial source is heard from where it is, and fades with distance beyond `minDistance`.
    void SetSpatial(bool spatial) { _spatial = spatial; }
    bool IsSpatial() const { return _spatial; }
    /// Fades evenly from full at `minDistance` to silence at `maxDistance`, instead of as the inverse of the distance.
    void SetLinearRolloff(float minDistance, float maxDistance);
    void SetBypassEffects(bool bypass) { _bypassEffects = bypass; }

    /// Goes on after a pause, and otherwise starts the clip anew.
    void Play();
    void PlayOneShot(AudioClip* clip, float volume = 1);
    void Pause() { SetPaused(true); }
    void Unpause() { SetPaused(false); }
    void Stop();
    /// Ends the clip that plays when `Audio::Clock` reaches that time.
    void ScheduleEnd(double clockTime) { _scheduledEnd = clockTime; }
    /// Also true for one-shots and under the global pause; false while the source itself is paused.
    bool IsPlaying() const { return !_paused && (_playback || !_oneShots.empty()); }
    /// Seconds into the clip. Set on a stopped source, it is where the next `Play` starts.
    float Time() const { return _playback ? _playback->Time() : _startTime; }
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    void SetPaused(bool paused);
    void Silence();
    void Advance(float seconds, const class AudioSystem& system);
    VoiceSettings SettingsFor(const AudioSystem& system) const;

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnWake = false;
    bool _spatial = false;
    bool _linearRolloff = false;
    bool _bypassEffects = false;
    /// Wide by default: a sniper hears a street from a rooftop.
    float _minDistance = 40;
    float _maxDistance = 600;

    std::optional<Playback> _playback;
    std::list<Playback> _oneShots;
    std::optional<double> _scheduledEnd;
    float _startTime = 0;
    bool _paused = false;
    bool _destroyWhenSilent = false;
};

}  // namespace engine
