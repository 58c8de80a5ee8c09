/*
 * Sends a person running to an object and closes the run with an action. StartRunning settles on a
 * target, either the given one or one that DrawTarget picks at random by tag, and hands its
 * position to RunTo. That position is read once, at the start. When the path is over, OnPathEnded
 * calls Finish if the target still exists and Disable if it does not.
 */
#include "game/people/movement/SeekTarget.h"

#include "engine/scene/Reflect.h"
#include "game/level/events/Hitable.h"
#include "game/mission/LevelController.h"
#include "game/people/Person.h"

REGISTER_TYPE(Person::SeekTarget);

namespace Person {

void SeekTarget::Reflect(engine::Type<SeekTarget>& type) {
    type.Base<PathRunner>().Field("_targetForSeeking", &SeekTarget::_targetForSeeking);
    type.Field("_tagForSeeking", &SeekTarget::_tagForSeeking).Field("_OnArrived", &SeekTarget::_onArrived);
    type.Field("_seeksPerson", &SeekTarget::_seeksPerson).Field("_seeksHitable", &SeekTarget::_seeksHitable);
    type.Field("_deactivateOnArrival", &SeekTarget::_deactivateOnArrival);
    type.Field("_destroyOnArrival", &SeekTarget::_destroyOnArrival);
}

void SeekTarget::StartRunning() {
    // The mover's own switch only: PathRunner's would start the run again.
    Movement::Enable();  // NOLINT(bugprone-parent-virtual-call)
    RaiseRunningCaution();
    SetAnimatorBool("LookAround", false);
    // A drawn target stays in the field, so a later start heads for the same object as long as it
    // exists.
    if (!_targetForSeeking) _targetForSeeking = DrawTarget();
    if (!_targetForSeeking) return;
    ShoutUnlessTarget();
    RunTo(_targetForSeeking->Position());
}

engine::Ref<engine::SceneObject> SeekTarget::DrawTarget() const {
    std::vector<engine::SceneObject*> candidates;
    const auto gather = [&](const auto& registry) {
        for (const auto& entry : registry) {
            if (entry && entry->Object().Tag() == _tagForSeeking) candidates.push_back(&entry->Object());
        }
    };
    // Both lists may add candidates. With both flags off, or no object with the tag, the answer is
    // null and StartRunning gives up before the shout.
    if (_seeksPerson) gather(LevelController::Instance()->PersonList());
    if (_seeksHitable) gather(LevelController::Instance()->HitableList());
    return candidates.empty() ? nullptr : candidates.at(Utils::RandomIndex(candidates.size()));
}

void SeekTarget::OnPathEnded() {
    // Nobody arrives at something that is gone.
    if (!_targetForSeeking) return Disable();
    Finish(_onArrived, _deactivateOnArrival, _destroyOnArrival);
}

}  // namespace Person
