#pragma once

#include "game/tools/sound/USoundChannel.h"

/// A fixed number of channels with one volume. When none is free, a sound takes over a one-shot of lower, then of
/// equal priority; failing that it is not played. A paused group takes no new sounds.
class USoundGroup {
public:
    /// The channels' objects go under `object`.
    USoundGroup(engine::SceneObject& object, int count);

    void Play(UDataSoundProp* sound, engine::Callback<> callback = {}) { Play(sound, nullptr, 0, std::move(callback)); }
    void Play(UDataSoundProp* sound, const USoundPlace& place) { Play(sound, nullptr, 0, {}, place); }
    void Play(UDataSoundProp* intro, UDataSoundProp* loop, float introOffset, engine::Callback<> introFinishedCallback,
              const USoundPlace& place = {});
    /// Plays even while the group is paused.
    void PlayPause(UDataSoundProp* sound);
    /// The callback comes at the end of the fade and again at the end of the sound.
    void FadeIn(UDataSoundProp* sound, float time, const engine::Callback<>& completeCallback);
    void FadeOut(const UDataSoundProp* sound, float time, engine::Callback<> completeCallback);
    void FadeOutAll(float time);
    void Stop(const UDataSoundProp* sound);
    void StopAll();
    void Clear() { StopAll(); }
    void PauseAll();
    void ResumeAll();
    void Update();

    bool IsPlaying() { return GetFirstPlayingChannel() != nullptr; }
    bool IsPlayingSound(const UDataSoundProp* sound) { return GetChannel(sound) != nullptr; }
    /// The first that holds the sound, or null.
    USoundChannel* GetChannel(const UDataSoundProp* sound);
    USoundChannel* GetFirstPlayingChannel();
    std::vector<USoundChannel>& GetChannels() { return _channels; }
    float Volume() const { return volume; }
    void SetVolume(float value);

private:
    USoundChannel* GetFreeChannel(const UDataSoundProp* sound);
    template <class Test>
    USoundChannel* FirstChannel(Test test);

    std::vector<USoundChannel> _channels;
    float volume = 1;
    bool paused = false;
};
