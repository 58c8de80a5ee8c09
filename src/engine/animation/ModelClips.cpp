/*
 * Turns each clip of a model file into an AnimationClip asset, with one track per channel. The
 * maker is registered with the model loader during static initialisation, so no code here calls it
 * directly.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/assets/ModelLoader.h"
#include "engine/scene/Reflect.h"

namespace engine {
namespace {

AnimationTrack::Channel ChannelOf(ModelFile::Channel::Target target) {
    switch (target) {
        case ModelFile::Channel::Target::Rotation: return AnimationTrack::Channel::Rotation;
        case ModelFile::Channel::Target::Scale: return AnimationTrack::Channel::Scale;
        // Whatever is neither rotation nor scale counts as position.
        default: return AnimationTrack::Channel::Position;
    }
}

Ref<Asset> MakeModelClip(const ModelFile::Clip& source) {
    std::vector<AnimationTrack> tracks;
    tracks.reserve(source.channels.size());
    for (const ModelFile::Channel& channel : source.channels) {
        tracks.push_back({.target = channel.node,
                          .channel = ChannelOf(channel.target),
                          .ease = channel.step ? AnimationTrack::Ease::Step : AnimationTrack::Ease::Linear,
                          .times = channel.times,
                          .values = channel.values});
    }
    // Modelling tools leave extras of their own.
    AnimationClip::Extras extras;
    // Extras that aren't an object are passed over, and the defaults stay.
    if (source.extras.IsObject()) ReadValue(extras, source.extras, UnknownKeys::Ignore);
    return CreateAsset<AnimationClip>(std::move(tracks), std::move(extras));
}

// Exists only for its initialiser, which does the registering; the value itself isn't read.
[[maybe_unused]] const bool modelClipsRegistered = RegisterModelClipMaker(MakeModelClip);

}  // namespace
}  // namespace engine
