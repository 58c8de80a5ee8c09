/*
 * Draws a number of targets as the goal and, from the start of the mission, counts every
 * elimination towards it.
 */
#include "game/level/events/counters/TargetCounter.h"

#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"

REGISTER_TYPE(TargetCounter);

void TargetCounter::Reflect(engine::Type<TargetCounter>& type) {
    type.Base<GoalCounter>().Field("_targetsToKill", &TargetCounter::_targetsToKill);
    type.Field("_onTargetCounterEnded", &TargetCounter::_onTargetCounterEnded);
}

void TargetCounter::OnFirstFrame() {
    // Set at once, without the wait or the cap of the head shot goal, since it doesn't depend on
    // the registered targets.
    SetGoal(_targetsToKill.RandomInt());
    GoalCounter::OnFirstFrame();
}

void TargetCounter::StartCounting() {
    LevelController::Instance()->TargetEliminated.Add(
        this, [this](LevelController::Target, int) { CountOne(_onTargetCounterEnded); });
}
