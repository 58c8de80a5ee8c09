#include "game/hud/endgame/CelebrationPopup.h"

#include "engine/audio/AudioSource.h"
#include "game/delivery/audio/AudioClipInfo.h"
#include "game/hud/screens/ScreenManager.h"

void CelebrationPopup::OnDisable() {
    // Still active means that the whole scene is going, and nothing more should open.
    if (Object().IsActiveSelf()) return;
    if (const auto screens = engine::FindComponent<GameScreen::ScreenManager>()) screens->OnClosePopup();
}

void CelebrationPopup::Play(const Framework::AudioClipInfo& sound) const {
    Framework::AudioSourceExtensions::PlayOneShot(*GetComponent<engine::AudioSource>(), sound);
}
