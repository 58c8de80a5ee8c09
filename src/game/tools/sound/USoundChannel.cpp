/*
 * Drives one audio source through an intro, an optional loop, pauses and fades. Play starts the
 * source, and Update must then be called regularly, since it notices the end of a sound, moves on
 * to the loop, follows an object and steps the fade. Outside Idle a current sound is set, which
 * the volume calculation relies on; Stop clears it together with the callbacks.
 */
#include "game/tools/sound/USoundChannel.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "game/tools/tables/UDataRows.h"

USoundChannel::USoundChannel(engine::SceneObject& object) : audio(object.AddComponent<engine::AudioSource>()) {
    audio->SetEnabled(false);
}

void USoundChannel::Play(UDataSoundProp* intro, UDataSoundProp* loopSound, float introOffset,
                         engine::Callback<> introFinished, const USoundPlace& place) {
    constexpr float kFlatUpTo = 0.1f;
    if (!intro || !intro->GetAudioClip() || !audio) return;
    loop = loopSound;
    transformToFollow = place.transformToFollow;
    const bool placed = std::max({place.position.x, place.position.y, place.position.z}) > kFlatUpTo;
    audio->SetSpatial(transformToFollow || placed);
    // A flat sound moves the source back to the origin, so no position from an earlier sound
    // remains.
    audio->Object().SetPosition(transformToFollow ? transformToFollow->Position()
                                : placed          ? place.position
                                                  : engine::Vector3());
    this->intro = intro;
    introFinishedCallback = std::move(introFinished);
    introPlayed = false;
    PlaySoundInternal(*intro, introOffset);
    mode = USoundChannelMode::Playing;
}

void USoundChannel::PlaySoundInternal(UDataSoundProp& sound, float offset) {
    // Set first, because ApplyVolume below reads the volume of the current sound.
    playingSoundProp = &sound;
    const auto clip = sound.GetAudioClip();
    audio->Stop();
    audio->SetEnabled(true);
    audio->SetClip(clip);
    audio->SetLoop(sound.loop);
    audio->SetPitch(1);
    audio->SetLinearRolloff(static_cast<float>(sound.minDistance), static_cast<float>(sound.maxDistance));
    ApplyVolume(1);
    // An offset at or beyond the clip's end starts from 0: a 3-second clip with offset 5 plays
    // from its beginning.
    audio->SetTime(clip && clip->Length() > offset ? offset : 0);
    audio->Play();
}

void USoundChannel::Stop() {
    if (audio) {
        audio->Stop();
        audio->SetEnabled(false);
        audio->SetClip(nullptr);
    }
    playingSoundProp = intro = loop = nullptr;
    transformToFollow = nullptr;
    // Waiting callbacks are dropped, not called. Code that still wants to call one must take it
    // out before Stop.
    introFinishedCallback = fadeCompleteCallback = {};
    mode = USoundChannelMode::Idle;
}

void USoundChannel::Pause() {
    if (Available() || mode == USoundChannelMode::Paused) return;
    // Remembers a fade as well as plain playing, so Resume goes on with whichever it was.
    modePrevPause = std::exchange(mode, USoundChannelMode::Paused);
    audio->Pause();
}

void USoundChannel::Resume() {
    if (mode != USoundChannelMode::Paused) return;
    mode = modePrevPause;
    audio->Unpause();
}

void USoundChannel::FadeOut(float time, engine::Callback<> completeCallback) {
    if (Available()) return;
    // A sound that is faded out no longer reports the end of its intro; only the fade's own
    // callback remains.
    introFinishedCallback = {};
    BeginFade(USoundChannelMode::FadingOut, time, std::move(completeCallback));
}

void USoundChannel::FadeIn(float time, engine::Callback<> completeCallback) {
    if (!Available()) BeginFade(USoundChannelMode::FadingIn, time, std::move(completeCallback));
}

void USoundChannel::BeginFade(USoundChannelMode fade, float time, engine::Callback<> completeCallback) {
    mode = fade;
    fadeDuration = time;
    fadeInitialTime = engine::Time::RealNow();
    fadeCompleteCallback = std::move(completeCallback);
    ApplyVolume(fade == USoundChannelMode::FadingOut ? 1 : 0);
}

void USoundChannel::Update() {
    if (Available() || mode == USoundChannelMode::Paused || StepPlaying()) return;
    if (mode == USoundChannelMode::FadingOut || mode == USoundChannelMode::FadingIn) StepFade();
}

bool USoundChannel::StepPlaying() {
    if (transformToFollow) audio->Object().SetPosition(transformToFollow->Position());
    bool stoppedAfterIntro = false;
    if (!introPlayed && !audio->IsPlaying()) {
        introPlayed = true;
        // Taken out before Stop can clear it, and called last, because the callback may start
        // another sound on this very channel.
        const engine::Callback<> finished = std::exchange(introFinishedCallback, {});
        stoppedAfterIntro = !loop;
        loop ? PlaySoundInternal(*loop, 0) : Stop();
        finished();
    }
    if (!audio->IsPlaying()) Stop();
    // True makes Update skip the fade, since the sound it belonged to has ended.
    return stoppedAfterIntro;
}

void USoundChannel::StepFade() {
    const bool out = mode == USoundChannelMode::FadingOut;
    const auto elapsed = static_cast<float>(engine::Time::RealNow() - fadeInitialTime);
    // A duration of 0 completes at once without a division. After 0.5 of 2 seconds progress is
    // 0.25, so a fade-out stands at 0.75 and a fade-in at 0.25.
    const float progress = elapsed >= fadeDuration ? 1 : elapsed / fadeDuration;
    ApplyVolume(out ? 1 - progress : progress);
    if (progress < 1) return;

    // Kept aside because Stop clears it; it runs once the mode is settled, so it may start a new
    // sound or fade.
    const engine::Callback<> complete = std::exchange(fadeCompleteCallback, {});
    mode = USoundChannelMode::Playing;
    if (out) Stop();
    complete();
}

void USoundChannel::SetVolume(float value) {
    volume = value;
    // A running fade picks the new volume up at its next step, and an idle channel has no sound to
    // scale, so neither is applied here.
    if (IsPlaying() || mode == USoundChannelMode::Paused) ApplyVolume(1);
}

void USoundChannel::ApplyVolume(float share) {
    // Three factors multiply: a fade at 0.5, a channel volume of 0.8 and a sound volume of 0.5
    // give 0.2.
    audio->SetVolume(share * volume * playingSoundProp->volume);
}

bool USoundChannel::CanBeReused() const {
    return !playingSoundProp || (!playingSoundProp->loop && !introFinishedCallback && !fadeCompleteCallback);
}
