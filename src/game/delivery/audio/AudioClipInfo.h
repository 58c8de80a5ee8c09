#pragma once

#include <string>
#include <vector>

#include "engine/scene/Authored.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Framework {

/// An authored sound: a clip for sources and music, or a name for `AudioManager`.
class AudioClipInfo {
public:
    static void Reflect(engine::Type<AudioClipInfo>& type);

    const engine::Ref<engine::AudioClip>& Clip() const { return _clip; }
    float Volume() const { return _volume; }

    bool isLoop = false;
    /// Under "Audio/".
    std::string clipName;

private:
    engine::Ref<engine::AudioClip> _clip;
    float _volume = 1;
};

/// Neither consults the sound setting.
namespace AudioSourceExtensions {

void PlayOneShot(engine::AudioSource& source, const AudioClipInfo& clipInfo);
/// One of them, by chance.
void PlayOneShot(engine::AudioSource& source, const std::vector<AudioClipInfo>& clipsInfos);

}  // namespace AudioSourceExtensions
}  // namespace Framework
