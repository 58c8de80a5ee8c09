#pragma once

#include "game/hud/endgame/CelebrationPopup.h"

namespace engine {
class Label;
}  // namespace engine

namespace Menu {
class GetRewardPopup;
}

/// Announces a new experience level, and on a tap lists the reward that the profile has already been given.
class LevelUp : public CelebrationPopup {
public:
    static void Reflect(engine::Type<LevelUp>& type);

    void SetInfo(int newLevel, int hardCurrencyReward);
    void OnLevelUpTweenEnded() { _levelUpFX->SetActive(true); }
    void OnShowReward();

protected:
    void OnFirstFrame() override { StartRoutine(PlaySounds()); }

private:
    engine::Routine PlaySounds();

    engine::Ref<engine::Label> _levelCounter;
    engine::Ref<engine::SceneObject> _levelUpFX;
    Framework::AudioClipInfo _levelUpClip;
    Framework::AudioClipInfo _levelUpClip2;
    float _levelUp2Delay = 0;
    engine::Ref<Menu::GetRewardPopup> _getRewardPop;

    int _hardCurrencyReward = 0;
};
