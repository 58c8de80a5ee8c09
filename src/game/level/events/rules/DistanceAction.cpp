/*
 * Measures the distance to a target object on each frame and performs an action the first time it
 * lies on the chosen side of a threshold. The threshold is drawn once, on the first frame, so it
 * stays the same for the whole mission.
 */
#include "game/level/events/rules/DistanceAction.h"

#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/mission/weapon/CharacterShooter.h"

REGISTER_TYPE(DistanceAction);

void DistanceAction::Reflect(engine::Type<DistanceAction>& type) {
    type.Field("_target", &DistanceAction::_target).Field("_distance", &DistanceAction::_distance);
    type.Field("_planar", &DistanceAction::_planar).Field("_action", &DistanceAction::_action);
    type.Field("_executeWhen", &DistanceAction::_executeWhen);
}

bool DistanceAction::CompareDistance(float currentDistance) const {
    // An exact match never counts: with Less and 10, a distance of 9.5 acts and 10 doesn't.
    return _executeWhen == DistanceCompare::Less ? currentDistance < _chosenDistance
                                                 : currentDistance > _chosenDistance;
}

void DistanceAction::OnFirstFrame() {
    _chosenDistance = _distance.RandomValue();
    if (!_target) _target = LevelController::Instance()->GetPlayer()->Object();
}

void DistanceAction::OnFrame() {
    if (_executed || !_target) return;
    const engine::Vector3 offset = Object().Position() - _target->Position();
    // No crossing is needed; if the condition holds from the start, the action comes at once.
    _executed = CompareDistance(engine::Length(_planar ? engine::Flattened(offset) : offset));
    if (_executed) _action.PerformAction(&Object());
}
