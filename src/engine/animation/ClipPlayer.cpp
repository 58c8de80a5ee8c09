/*
 * Keeps a state for each clip and moves the time of the one that plays. Advance steps that time,
 * poses the objects through the mixer and then sends the clip's events for the stretch it passed.
 * The playing clip is a pointer into the deque of states, which stays valid because states are
 * only added at the end or overwritten in place.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

REGISTER_TYPE(engine::ClipPlayer);

namespace engine {
namespace {

// The state's own mode comes first, then the clip's, and Once if both are Default.
WrapMode WrapOf(const ClipPlayer::State& state) {
    const WrapMode wrap = state.wrap == WrapMode::Default ? state.clip->Wrap() : state.wrap;
    return wrap == WrapMode::Default ? WrapMode::Once : wrap;
}

// Depends on the direction: at time 0 a state with speed -1 is over, one with speed 1 isn't. With
// speed 0 it is never over.
bool IsOver(const ClipPlayer::State& state) {
    if (WrapOf(state) != WrapMode::Once) return false;
    return (state.speed > 0 && state.time >= state.Length()) || (state.speed < 0 && state.time <= 0);
}

}  // namespace

void ClipPlayer::Reflect(Type<ClipPlayer>& type) {
    type.Base<AnimationPlayer>().Field("clips", &ClipPlayer::_clips).Field("playOnWake", &ClipPlayer::_playOnWake);
    type.Method(
            "Play", +[](ClipPlayer& player) { player.Play(); })
        .Method("Stop", &ClipPlayer::Stop);
    type.Method(
        "PlayClip", +[](ClipPlayer& player, std::string name) { player.Play(name); });
}

std::deque<ClipPlayer::State>& ClipPlayer::States() {
    // Built on first use from the clips that were read, leaving out empty entries.
    if (_states.empty()) {
        for (AnimationClip* clip : _clips) {
            if (clip) _states.push_back({clip->AssetName(), clip});
        }
    }
    return _states;
}

ClipPlayer::State* ClipPlayer::FindState(std::string_view name) {
    const auto found = std::ranges::find(States(), name, &State::name);
    return found == _states.end() ? nullptr : &*found;
}

ClipPlayer::State& ClipPlayer::AddClip(AnimationClip& clip, std::string name) {
    State state{name.empty() ? std::string(clip.AssetName()) : std::move(name), clip};
    // This search also builds the list from the clips that were read. Adding to a list that is
    // still empty would keep them out for good.
    State* existing = FindState(state.name);
    return existing ? *existing = state : _states.emplace_back(state);
}

void ClipPlayer::Play() {
    if (!States().empty()) Play(_states.front().name);
}

void ClipPlayer::Play(std::string_view name) {
    State* state = FindState(name);
    if (!state || state == _playing) return;
    Stop();
    // With a length of 2, speed 1 and time 2 restart at 0, while speed -1 and time 0 restart at 2.
    if (IsOver(*state)) state->time = state->speed > 0 ? 0 : state->Length();
    _playing = state;
    _justStarted = true;
}

void ClipPlayer::Stop() {
    if (_playing) _playing->time = 0;
    _playing = nullptr;
}

void ClipPlayer::Sample(std::string_view name) {
    if (const State* state = FindState(name)) Pose(*state);
}

void ClipPlayer::Advance(float seconds) {
    if (!_playing) return;
    State& state = *_playing;
    const float from = std::exchange(state.time, state.time + seconds * state.speed);
    const float to = state.time;
    // Cleared before the events go out, so that a clip started by one of them isn't stopped again.
    // The last step still poses and sends its events.
    if (IsOver(state)) _playing = nullptr;
    const bool justStarted = std::exchange(_justStarted, false);
    Pose(state);
    state.clip->SendEvents(Object(), from, to, WrapOf(state), justStarted);
}

void ClipPlayer::Pose(const State& state) {
    // The full weight of 1 leaves no share for the rest pose.
    _mixer.Add(Object(), *state.clip, state.clip->WrapTime(state.time, WrapOf(state)), 1);
    _mixer.Apply(PoseMixer::Unkeyed::Keep);
}

void ClipPlayer::OnEnable() {
    if (_playOnWake && !_playing) Play();
}

void ClipPlayer::OnDisable() {
    // Disabling just the component keeps the clip and its time; deactivating the object stops and
    // rewinds it.
    if (!Object().IsActiveInHierarchy()) Stop();
}

}  // namespace engine
