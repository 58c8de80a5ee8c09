/*
 * Draws a number of head shots as the goal, then counts each one scored and checks after each
 * eliminated target whether the goal can still be reached. Both the draw and the check wait for
 * the end of the frame, because they depend on what other objects report during it.
 */
#include "game/level/events/counters/HeadShotCounter.h"

#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"

REGISTER_TYPE(HeadShotCounter);

void HeadShotCounter::Reflect(engine::Type<HeadShotCounter>& type) {
    type.Base<GoalCounter>().Field("_targetHeadshots", &HeadShotCounter::_targetHeadshots);
    type.Field("_onHeadShotCounterEnded", &HeadShotCounter::_onHeadShotCounterEnded);
    type.Field("_onTargetCounterEnded", &HeadShotCounter::_onTargetCounterEnded);
}

void HeadShotCounter::OnFirstFrame() {
    GoalCounter::OnFirstFrame();
    StartRoutine(DrawGoal());
}

engine::Routine HeadShotCounter::DrawGoal() {
    // The targets register in this same frame.
    AWAIT(engine::EndOfFrame());
    // Capped so that the goal can be met: a draw of 5 with 3 targets becomes 3.
    SetGoal(std::min(_targetHeadshots.RandomInt(), LevelController::Instance()->TargetCount()));
}

void HeadShotCounter::StartCounting() {
    LevelController& mission = *LevelController::Instance();
    mission.HeadshotScored.Add(this, [this] { CountOne(_onHeadShotCounterEnded); });
    mission.TargetEliminated.Add(this,
                                 [this](LevelController::Target, int left) { StartRoutine(CheckStillPossible(left)); });
}

engine::Routine HeadShotCounter::CheckStillPossible(int targetsLeft) {
    // The weapon reports a head shot just after the death that it causes.
    AWAIT(engine::EndOfFrame());
    // Read after the wait, so that this frame's head shot is already counted. With 3 to go and 1
    // uncounted, 2 are needed: 2 targets left are enough, 1 is not.
    const int stillNeeded = TotalTargets() - LevelController::Instance()->UncountedHeadshots();
    if (targetsLeft < stillNeeded) _onTargetCounterEnded.PerformAction(&Object());
}
