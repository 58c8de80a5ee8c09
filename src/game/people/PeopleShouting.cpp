/*
 * Plays the audio source on its own object, which must have one.
 */
#include "game/people/PeopleShouting.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(PeopleShouting);

void PeopleShouting::Shout() {
    GetComponent<engine::AudioSource>()->Play();
}
