#pragma once

#include "game/mission/RealStepClock.h"
#include "game/mission/powerups/PowerupData.h"

namespace Player::Powerup {

/// SlowMo: time slows while the scope is up, and the aim keeps its speed.
class SlowMotion : public PowerupData {
public:
    static void Reflect(engine::Type<SlowMotion>& type);

protected:
    void Begin() override;
    void Step() override;

private:
    float _timeScaleMultiplier = 0;
    float _transitionSpeed = 0;
    RealStepClock _clock;
};

}  // namespace Player::Powerup
