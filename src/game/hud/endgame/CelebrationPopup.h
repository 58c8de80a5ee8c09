#pragma once

#include "engine/scene/Component.h"
#include "game/delivery/audio/AudioClipInfo.h"

/// What the level-up and new-city popups share: they play sounds, and on closing let the next popup in.
class CelebrationPopup : public engine::Component {
protected:
    void OnDisable() override;
    void Play(const Framework::AudioClipInfo& sound) const;
};
