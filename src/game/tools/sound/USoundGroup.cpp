/*
 * Shares a fixed set of channels among the sounds of a group. New sounds pass through
 * GetFreeChannel, which finds an idle channel or stops a less important one; other calls find
 * their channel by the sound it holds. Volume and pause state apply to the whole group, and Update
 * must run regularly for the channels to advance.
 */
#include "game/tools/sound/USoundGroup.h"

#include "game/tools/tables/UDataRows.h"

USoundGroup::USoundGroup(engine::SceneObject& object, int count) {
    for (int i = 0; i < count; ++i)
        _channels.emplace_back(*engine::SceneObject::Create(fmt::format("Channel {}", i), &object));
}

template <class Test>
USoundChannel* USoundGroup::FirstChannel(Test test) {
    // The test may be a lambda or a pointer to a member function, as find_if invokes either. The
    // order of the channels decides between several matches.
    const auto channel = std::ranges::find_if(_channels, test);
    return channel == _channels.end() ? nullptr : &*channel;
}

USoundChannel* USoundGroup::GetFreeChannel(const UDataSoundProp* sound) {
    if (!sound) return nullptr;
    if (USoundChannel* idle = FirstChannel(&USoundChannel::Available)) return idle;
    const auto yielding = [&](auto outranks) {
        return FirstChannel([&](const USoundChannel& channel) {
            // No channel is idle at this point, so each holds a sound whose priority can be read.
            return channel.CanBeReused() && outranks(sound->priority, channel.PlayingSoundProp()->priority);
        });
    };
    // Lower priorities are searched in all channels before equal ones: a sound of priority 5
    // facing one-shots of 5 and 3 replaces the 3, though the 5 comes first.
    USoundChannel* taken = yielding(std::greater());
    if (!taken) taken = yielding(std::equal_to());
    if (taken) taken->Stop();
    return taken;
}

USoundChannel* USoundGroup::GetChannel(const UDataSoundProp* sound) {
    // Idle channels hold null, so without the test for `sound` a null argument would match one of
    // them.
    return FirstChannel([sound](const USoundChannel& channel) { return sound && channel.PlayingSoundProp() == sound; });
}

USoundChannel* USoundGroup::GetFirstPlayingChannel() {
    return FirstChannel(&USoundChannel::IsPlaying);
}

void USoundGroup::Play(UDataSoundProp* intro, UDataSoundProp* loop, float introOffset,
                       engine::Callback<> introFinishedCallback, const USoundPlace& place) {
    if (USoundChannel* channel = paused ? nullptr : GetFreeChannel(intro))
        channel->Play(intro, loop, introOffset, std::move(introFinishedCallback), place);
}

void USoundGroup::PlayPause(UDataSoundProp* sound) {
    if (USoundChannel* channel = GetFreeChannel(sound)) channel->Play(sound, nullptr, 0, {});
}

void USoundGroup::FadeIn(UDataSoundProp* sound, float time, const engine::Callback<>& completeCallback) {
    USoundChannel* channel = paused ? nullptr : GetFreeChannel(sound);
    if (!channel) return;
    channel->Play(sound, nullptr, 0, completeCallback);
    // Must follow Play, since a fade is ignored on an idle channel. If the sound has no clip, the
    // channel stays idle and this does nothing.
    channel->FadeIn(time, completeCallback);
}

void USoundGroup::FadeOut(const UDataSoundProp* sound, float time, engine::Callback<> completeCallback) {
    if (USoundChannel* channel = paused ? nullptr : GetChannel(sound))
        channel->FadeOut(time, std::move(completeCallback));
}

void USoundGroup::FadeOutAll(float time) {
    for (USoundChannel& channel : _channels) channel.FadeOut(time);
}

// One sound may occupy several channels. Stop clears the channel's sound, so each pass finds
// another one until none is left.
void USoundGroup::Stop(const UDataSoundProp* sound) {
    while (USoundChannel* channel = GetChannel(sound)) channel->Stop();
}

void USoundGroup::StopAll() {
    std::ranges::for_each(_channels, &USoundChannel::Stop);
}

void USoundGroup::PauseAll() {
    // The flag turns new sounds away, while the channels themselves hold the ones already playing.
    paused = true;
    std::ranges::for_each(_channels, &USoundChannel::Pause);
}

void USoundGroup::ResumeAll() {
    paused = false;
    std::ranges::for_each(_channels, &USoundChannel::Resume);
}

void USoundGroup::Update() {
    std::ranges::for_each(_channels, &USoundChannel::Update);
}

void USoundGroup::SetVolume(float value) {
    volume = value;
    for (USoundChannel& channel : _channels) channel.SetVolume(value);
}
