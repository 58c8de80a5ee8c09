#pragma once

#include "game/app/utils/RandomUtils.h"
#include "game/level/events/counters/GoalCounter.h"

/// The goal of scoring a drawn number of head shots in time, and before the targets run out.
class HeadShotCounter : public GoalCounter {
public:
    static void Reflect(engine::Type<HeadShotCounter>& type);

protected:
    void OnFirstFrame() override;
    void StartCounting() override;

private:
    engine::Routine DrawGoal();
    engine::Routine CheckStillPossible(int targetsLeft);

    Utils::Range _targetHeadshots;
    Mission::Action _onHeadShotCounterEnded;
    /// When too few targets are left.
    Mission::Action _onTargetCounterEnded;
};
