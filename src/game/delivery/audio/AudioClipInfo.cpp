/*
 * Loads authored sounds and plays them once on a given source at their own volume; an info without
 * a clip stays silent.
 */
#include "game/delivery/audio/AudioClipInfo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"

namespace Framework {

void AudioClipInfo::Reflect(engine::Type<AudioClipInfo>& type) {
    type.Field("_clip", &AudioClipInfo::_clip).Field("_volume", &AudioClipInfo::_volume);
    type.Field("isLoop", &AudioClipInfo::isLoop).Field("clipName", &AudioClipInfo::clipName);
}

void AudioSourceExtensions::PlayOneShot(engine::AudioSource& source, const AudioClipInfo& clipInfo) {
    if (clipInfo.Clip()) source.PlayOneShot(clipInfo.Clip(), clipInfo.Volume());
}

void AudioSourceExtensions::PlayOneShot(engine::AudioSource& source, const std::vector<AudioClipInfo>& clipsInfos) {
    // An empty list has no element to pick, so it must return before the draw indexes it.
    if (clipsInfos.empty()) return;
    PlayOneShot(source, clipsInfos[engine::Random::Range(0, static_cast<int>(clipsInfos.size()))]);
}

}  // namespace Framework
