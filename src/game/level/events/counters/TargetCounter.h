#pragma once

#include "game/app/utils/RandomUtils.h"
#include "game/level/events/counters/GoalCounter.h"

/// The goal of eliminating a drawn number of targets in time.
class TargetCounter : public GoalCounter {
public:
    static void Reflect(engine::Type<TargetCounter>& type);

protected:
    void OnFirstFrame() override;
    void StartCounting() override;

private:
    Utils::Range _targetsToKill;
    Mission::Action _onTargetCounterEnded;
};
