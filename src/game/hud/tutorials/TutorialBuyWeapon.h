#pragma once

#include "game/hud/tutorials/MissionTutorial.h"

/// After the kill camera, in the first region, suggests buying a weapon.
class TutorialBuyWeapon : public MissionTutorial {
public:
    static void Reflect(engine::Type<TutorialBuyWeapon>& type);

protected:
    void OnKillCamEnded() override;

private:
    float _showDialogDelay = 1;
};
