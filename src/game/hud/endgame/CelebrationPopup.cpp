/*
 * Reports a popup's closing to the screen manager, if there is one, and plays sounds.
 */
#include "game/hud/endgame/CelebrationPopup.h"

#include "engine/audio/AudioSource.h"
#include "game/delivery/audio/AudioClipInfo.h"
#include "game/hud/screens/ScreenManager.h"

void CelebrationPopup::OnDisable() {
    if (const auto screens = engine::FindComponent<GameScreen::ScreenManager>()) screens->OnClosePopup();
}

// Needs an AudioSource on the same object, as the result is dereferenced unchecked.
void CelebrationPopup::Play(const Framework::AudioClipInfo& sound) const {
    Framework::AudioSourceExtensions::PlayOneShot(*GetComponent<engine::AudioSource>(), sound);
}
