/*
 * Decides at the press whether the click will sound, and scales every interface sound by one
 * volume shared by the program.
 */
#include "engine/widgets/controls/ClickSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ButtonBase.h"

namespace engine {

namespace {

float interfaceVolume = 1;

}  // namespace

REGISTER_TYPE(ClickSound);

void ClickSound::Reflect(Type<ClickSound>& type) {
    type.Field("clip", &ClickSound::_clip).Field("volume", &ClickSound::_volume);
}

void ClickSound::Play(Ref<AudioClip> clip, float volume) {
    // A clip at 0.5 under a master volume of 0.5 plays at 0.25; a master of zero starts no sound.
    if (clip && interfaceVolume > 0) AudioSource::PlayOnce(clip, volume * interfaceVolume);
}

float ClickSound::MasterVolume() {
    return interfaceVolume;
}

void ClickSound::SetMasterVolume(float volume) {
    interfaceVolume = volume;
}

void ClickSound::OnPointerDown(const Pointer& /*pointer*/) {
    const auto button = GetComponent<ButtonBase>();
    // An object without a button is never silent.
    _silent = button && !(button->IsEnabled() && button->IsInteractable());
}

void ClickSound::OnPointerClick(const Pointer& /*pointer*/) {
    if (!_silent) Play(_clip, _volume);
}

}  // namespace engine
