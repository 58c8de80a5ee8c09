/*
 * Exposes two methods by name for animation events; an index outside the list or a null clip is
 * ignored, and sounds are handed to `AudioManager` by asset name rather than as the clip itself.
 */
#include "game/delivery/audio/AnimatorEvent.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Reflect.h"
#include "game/delivery/audio/AudioManager.h"

REGISTER_TYPE(AnimatorEvent);

void AnimatorEvent::Reflect(engine::Type<AnimatorEvent>& type) {
    type.Field("objList", &AnimatorEvent::objList);
    type.Method("ShowGameObject", &AnimatorEvent::ShowGameObject)
        .Method("PlayAudioClip", &AnimatorEvent::PlayAudioClip);
}

void AnimatorEvent::ShowGameObject(int index) {
    if (index >= 0 && index < std::ssize(objList)) objList[index]->SetActive(true);
}

void AnimatorEvent::PlayAudioClip(engine::AudioClip* ac) {
    if (ac) AudioManager::Instance()->PlayAudio(ac->AssetName());
}
