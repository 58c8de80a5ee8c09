/*
 * Starts the named sound on enable and stops it by that same name on disable.
 */
#include "game/level/events/PlayAudio.h"

#include "engine/scene/Reflect.h"
#include "game/delivery/audio/AudioManager.h"

REGISTER_TYPE(PlayAudio);

void PlayAudio::Reflect(engine::Type<PlayAudio>& type) {
    type.Field("_audioName", &PlayAudio::_audioName).Field("isLoop", &PlayAudio::isLoop);
}

void PlayAudio::OnEnable() {
    AudioManager::Instance()->PlayAudio(_audioName, isLoop, 1);
}

void PlayAudio::OnDisable() {
    // The manager may already be gone during shutdown.
    if (const auto audio = AudioManager::Instance()) audio->StopAudio(_audioName);
}
