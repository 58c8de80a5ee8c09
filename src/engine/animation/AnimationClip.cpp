/*
 * Holds animation tracks and timed events, reads them from content or takes them ready-made, and
 * answers what playing a clip means at a given time. Both ways of building a clip end in Complete,
 * which checks the tracks, sorts the events and settles the length; the other methods rely on
 * that. Callers pass in play time that may run past the end: WrapTime folds it into the clip for
 * posing, while SendEvents works on the unfolded span to find what was passed.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

REGISTER_TYPE(engine::AnimationClip);

namespace engine {
namespace {

/// A track as content writes it, with its keys as [seconds, value] pairs.
struct AuthoredTrack : AnimationTrack {
    static void Reflect(Type<AuthoredTrack>& type) {
        type.Field("target", &AuthoredTrack::target).Field("channel", &AuthoredTrack::channel);
        type.Field("component", &AuthoredTrack::component).Field("field", &AuthoredTrack::field);
        type.Field("ease", &AuthoredTrack::ease).Field("keys", &AuthoredTrack::keys);
    }

    Json keys = Json::Array();
};

// A lone number fills all four components, while a list fills as many as it has and leaves the
// rest at 0: [1, 2, 3] becomes (1, 2, 3, 0).
Vector4 ReadKeyValue(const Json& json) {
    if (json.IsNumber()) return Vector4(json.AsFloat());
    Vector4 value(0);
    for (int i = 0; i < std::min<int>(json.Items().size(), 4); ++i) value[i] = json.At(i).AsFloat();
    return value;
}

void CheckTrack(const AnimationTrack& track) {
    // Looks for a neighbouring pair that doesn't rise, so equal times fail too. Sampling divides
    // by the gap between two keys, which must not be 0.
    const bool rising = std::ranges::adjacent_find(track.times, std::not_fn(std::less<>())) == track.times.end();
    if (track.times.empty() || track.times.size() != track.values.size() || !rising) {
        throw ContentError(
            fmt::format("the {} track of \"{}\" needs keys at rising times", track.channel, track.target));
    }
}

void CheckAnimatedField(const AnimationTrack& track) {
    const TypeInfo* type = TypeInfo::Find(track.component);
    const TypeInfo::Field* field = type ? type->FindField(track.field) : nullptr;
    // Checked while reading, so that a misspelt component or field fails at load and not during
    // play.
    if (!field || (field->codec->type != typeid(float) && field->codec->type != typeid(Color))) {
        throw ContentError(fmt::format("{} has no number or colour field \"{}\"", track.component, track.field));
    }
}

Argument ToArgument(const Json& json) {
    if (json.IsNull()) return {};
    if (json.IsBool()) return json.AsBool();
    // Comes before the test for any number, so that a whole number is passed on as an integer.
    if (json.IsInteger()) return json.AsInt();
    if (json.IsNumber()) return json.AsFloat();
    return json.AsString();
}

}  // namespace

template <>
struct Codec<AnimationTrack> : coding::CopiedByValue<AnimationTrack> {
    static void Read(AnimationTrack& track, const Json& json, ContentReader& reader) {
        AuthoredTrack authored;
        Codec<AuthoredTrack>::Read(authored, json, reader);
        // Copies the shared part alone; the keys stay behind and are split below into times and
        // values.
        track = authored;
        for (const Json& key : authored.keys.Items()) {
            track.times.push_back(key.At(0).AsFloat());
            track.values.push_back(ReadKeyValue(key.At(1)));
        }
        if (track.channel == AnimationTrack::Channel::Field) CheckAnimatedField(track);
    }
};

void AnimationClip::Cue::Reflect(Type<Cue>& type) {
    type.Field("time", &Cue::time).Field("name", &Cue::name).Field("argument", &Cue::argument);
}

void AnimationClip::Extras::Reflect(Type<Extras>& type) {
    type.Field("wrap", &Extras::wrap).Field("events", &Extras::events);
}

void AnimationClip::Reflect(Type<AnimationClip>& type) {
    type.Field("name", &AnimationClip::_name).Field("tracks", &AnimationClip::_tracks);
    type.Field("events", &AnimationClip::_events).Field("wrap", &AnimationClip::_wrap);
    type.Field("length", &AnimationClip::_length);
}

Ref<AnimationClip> AnimationClip::StandIn(const std::string& path) {
    const Ref<AnimationClip> clip = CreateAsset<AnimationClip>();
    // The name is what follows the last slash or hash: "models/hero.glb#Walk" gives "Walk". With
    // neither in the path, the search result plus one wraps to 0, and the whole path is used.
    clip->SetAssetName(path.substr(path.find_last_of("/#") + 1));
    return clip;
}

AnimationClip::AnimationClip(std::vector<AnimationTrack> tracks, Extras extras)
    : _tracks(std::move(tracks)), _events(std::move(extras.events)), _wrap(extras.wrap) {
    Complete();
}

void AnimationClip::OnRead() {
    if (!_name.empty()) SetAssetName(_name);
    Complete();
}

void AnimationClip::Complete() {
    std::ranges::for_each(_tracks, CheckTrack);
    // A stable sort keeps events of the same moment in the order they were written. The length
    // below relies on the last event being the latest.
    std::ranges::stable_sort(_events, {}, &Cue::time);
    // A length given in content wins, even over later keys. Otherwise the last key or event
    // decides: tracks up to 1.2 s and an event at 1.5 s give 1.5.
    if (_length > 0) return;
    for (const AnimationTrack& track : _tracks) _length = std::max(_length, track.times.back());
    if (!_events.empty()) _length = std::max(_length, _events.back().time);
}

float AnimationClip::WrapTime(float seconds, WrapMode wrap) const {
    // A clip without length has one moment, and wrapping by 0 would be a division by zero.
    if (_length <= 0) return 0;
    if (wrap == WrapMode::Loop) return Repeat(seconds, _length);
    if (wrap == WrapMode::PingPong) return PingPong(seconds, _length);
    return Clamp(seconds, 0.0f, _length);
}

void AnimationClip::SendEvents(SceneObject& receiver, float from, float to, WrapMode wrap, bool justStarted) const {
    const bool repeats = _length > 0 && (wrap == WrapMode::Loop || wrap == WrapMode::PingPong);
    // There and back is one period of a ping-pong, so an event at 0.5 s of a 2 s clip comes up at
    // 0.5 and again at 4 - 0.5 = 3.5.
    const float period = wrap == WrapMode::PingPong ? 2 * _length : _length;
    const auto passed = [&](float moment) {
        // Of a repeating moment, the one that playing reached last.
        if (repeats)
            moment += period * (to >= from ? std::floor((to - moment) / period) : std::ceil((to - moment) / period));
        // The start is left out because the call that ended there has already sent it. In a 2 s
        // loop played from 3.9 to 4.6, an event at 0.5 moves to 0.5 + 2 * 2 = 4.5 and is sent.
        return moment >= std::min(from, to) && moment <= std::max(from, to) && (justStarted || moment != from);
    };
    for (const Cue& event : _events) {
        // An event goes out at most once per call, even if several rounds were passed or it sits
        // right at the turn of a ping-pong.
        if (passed(event.time) || (wrap == WrapMode::PingPong && passed(period - event.time))) {
            receiver.SendMessage(event.name, ToArgument(event.argument));
        }
    }
}

}  // namespace engine
