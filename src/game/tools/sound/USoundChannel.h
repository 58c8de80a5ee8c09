#pragma once

#include "engine/scene/Component.h"

struct UDataSoundProp;
namespace engine {
class AudioSource;
}

/// Where a sound is heard from: an object that it follows, else a position. With neither, or with no coordinate
/// above 0.1, it is flat.
struct USoundPlace {
    engine::Vector3 position;
    engine::Ref<engine::SceneObject> transformToFollow;
};

/// One audio source that plays an intro and then an optional loop, and fades in real time.
class USoundChannel {
public:
    enum class USoundChannelMode { Idle, Playing, Paused, FadingOut, FadingIn };

    /// Adds its source to that object.
    explicit USoundChannel(engine::SceneObject& object);

    /// Does nothing when the intro has no clip.
    void Play(UDataSoundProp* intro, UDataSoundProp* loopSound, float introOffset, engine::Callback<> introFinished,
              const USoundPlace& place = {});
    void Stop();
    /// A fade keeps counting while paused.
    void Pause();
    void Resume();
    void FadeOut(float time, engine::Callback<> completeCallback = {});
    void FadeIn(float time, engine::Callback<> completeCallback = {});
    void Update();

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsPlaying() const { return mode == USoundChannelMode::Playing; }
    bool Available() const { return mode == USoundChannelMode::Idle; }
    /// It holds no loop and nobody waits for it.
    bool CanBeReused() const;
    UDataSoundProp* PlayingSoundProp() const { return playingSoundProp; }
    engine::Ref<engine::AudioSource> AudioSource() const { return audio; }

private:
    void PlaySoundInternal(UDataSoundProp& sound, float offset);
    /// True when the sound came to its end.
    bool StepPlaying();
    void StepFade();
    void BeginFade(USoundChannelMode fade, float time, engine::Callback<> completeCallback);
    void ApplyVolume(float share);

    engine::Ref<engine::AudioSource> audio;
    engine::Ref<engine::SceneObject> transformToFollow;
    USoundChannelMode mode = USoundChannelMode::Idle;
    USoundChannelMode modePrevPause = USoundChannelMode::Idle;
    UDataSoundProp* playingSoundProp = nullptr;
    UDataSoundProp* intro = nullptr;
    UDataSoundProp* loop = nullptr;
    engine::Callback<> introFinishedCallback;
    bool introPlayed = false;
    engine::Callback<> fadeCompleteCallback;
    double fadeInitialTime = 0;
    float fadeDuration = 0;
    float volume = 1;
};
