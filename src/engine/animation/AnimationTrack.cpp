/*
 * Works out the value of a track at a given time: it finds the two keys around that time and
 * steps, blends or curves between them. It relies on the track having at least one key, one value
 * per key and rising times. Euler tracks are blended as angles and turned into a quaternion
 * afterwards.
 */
#include "engine/animation/AnimationTrack.h"

#include <algorithm>

namespace engine {
namespace {

/// Flat at both ends and wherever the value turns round, so that the curve never overshoots a key.
Vector4 SlopeAt(const AnimationTrack& track, std::size_t key) {
    Vector4 slope(0);
    if (key == 0 || key + 1 == track.times.size()) return slope;
    const Vector4 before = (track.values[key] - track.values[key - 1]) / (track.times[key] - track.times[key - 1]);
    const Vector4 after = (track.values[key + 1] - track.values[key]) / (track.times[key + 1] - track.times[key]);
    for (int i = 0; i < 4; ++i) {
        // The harmonic mean leans towards the gentler side: slopes of 1 and 3 give 1.5. Equal
        // signs also rule out a division by 0.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

Vector4 Interpolate(const AnimationTrack& track, float seconds) {
    // Written as a negation so that a time that is not a number gives the first value too.
    if (!(seconds > track.times.front())) return track.values.front();
    if (seconds >= track.times.back()) return track.values.back();

    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(track.times, seconds) - track.times.begin());
    const Vector4 from = track.values[next - 1];
    if (track.ease == AnimationTrack::Ease::Step) return from;

    // A quaternion and its negative are the same rotation, so flipping the sign makes the blend
    // take the shorter way.
    const bool longWayRound = track.channel == AnimationTrack::Channel::Rotation && Dot(from, track.values[next]) < 0;
    const Vector4 to = longWayRound ? -track.values[next] : track.values[next];
    const float span = track.times[next] - track.times[next - 1];
    const float t = (seconds - track.times[next - 1]) / span;
    if (track.ease == AnimationTrack::Ease::Linear) return LerpUnclamped(from, to, t);

    // Together with the eased blend below this makes a cubic curve that passes through both keys
    // with their slopes. The span turns slopes per second into slopes per segment.
    const Vector4 bend = SlopeAt(track, next - 1) * (1 - t) - SlopeAt(track, next) * t;
    return LerpUnclamped(from, to, t * t * (3 - 2 * t)) + bend * (span * t * (1 - t));
}

}  // namespace

Vector4 AnimationTrack::Sample(float seconds) const {
    const Vector4 value = Interpolate(*this, seconds);
    if (channel != Channel::Euler) return value;
    // Converting after the blend keeps full turns: angles from 0 to 360 really go round, where two
    // equal quaternions would stand still.
    const Quaternion rotation = FromEuler(Vector3(value));
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace engine
