/*
 * Links points into a chain in both directions and registers each with the level on its first
 * frame, if there is one.
 */
#include "game/people/movement/RunawayPoint.h"

#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"

REGISTER_TYPE(RunawayPoint);

void RunawayPoint::Reflect(engine::Type<RunawayPoint>& type) {
    type.Base<GroundPoint>().Field("_next", &RunawayPoint::_next).Field("_previous", &RunawayPoint::_previous);
    type.Field("AlwaysShowGizmo", &RunawayPoint::AlwaysShowGizmo);
}

void RunawayPoint::SetNext(RunawayPoint* next) {
    _next = next;
    // An empty next ends the chain here, so there is no back link to set.
    if (next) next->SetPrevious(this);
}

void RunawayPoint::OnFirstFrame() {
    if (const auto level = LevelController::Instance()) level->RegisterRunawayPoint(this);
}
