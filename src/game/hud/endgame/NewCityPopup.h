#pragma once

#include "game/hud/endgame/CelebrationPopup.h"

#include <string>

namespace engine {
class Label;
}  // namespace engine

/// Announces a newly unlocked region. It can be tapped away once both its sounds have played.
class NewCityPopup : public CelebrationPopup {
public:
    static void Reflect(engine::Type<NewCityPopup>& type);

    void SetInfo(const std::string& cityName);

protected:
    void OnFirstFrame() override { StartRoutine(Announce()); }

private:
    engine::Routine Announce();

    engine::Ref<engine::Label> _cityName;
    engine::Ref<engine::SceneObject> _buttonTap;
    Framework::AudioClipInfo _titleClip;
    Framework::AudioClipInfo _cityClip;
    float _levelUp2Delay = 0;
};
