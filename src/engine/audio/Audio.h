#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class AudioDevice;
class AudioSource;
}  // namespace engine

/// The world's sound as a whole. It is silent until it is given a device, and behaves the same either way.
namespace engine::Audio {

/// Plays through the loudspeakers from now on, or logs that there are none.
void OpenSpeakers();
void SetDevice(std::shared_ptr<AudioDevice> device);

/// Holds every source where it is, and the clock with them.
void SetPaused(bool paused);
bool IsPaused();
void SetVolume(float volume);
float Volume();
/// Seconds of sound played, in real time.
double Clock();
/// The sources that are active and enabled.
std::vector<Ref<AudioSource>> Sources();

}  // namespace engine::Audio
