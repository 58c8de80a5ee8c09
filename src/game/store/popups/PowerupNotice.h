#pragma once

#include "game/delivery/audio/AudioClipInfo.h"
#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// What the two notices about powerups share: they open with their tweens and a sound, and close with another.
class PowerupNotice : public PopupWindow {
public:
    static void Reflect(engine::Type<PowerupNotice>& type);

    void OnClose();

protected:
    void OnEnable() override;

private:
    Framework::AudioClipInfo _openSound;
    Framework::AudioClipInfo _okSound;
};

}  // namespace Menu
