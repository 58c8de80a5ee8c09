/*
 * Checks on each frame which of the watched objects this person can see, and reacts to them.
 * OnFirstFrame fills the list if it was left empty, and OnFrame puts each entry through
 * VerifySight, then IsVisible, then ReactTo. A body that has been reacted to has its entry set to
 * null, and later frames skip it.
 */
#include "game/people/senses/View.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"
#include "game/people/PersonTarget.h"

REGISTER_TYPE(Person::View);

namespace Person {

void View::Reflect(engine::Type<View>& type) {
    type.Field("_viewList", &View::_viewList)
        .Field("_fieldOfView", &View::_fieldOfView)
        .Field("_headHeight", &View::_headHeight);
    type.Field("_viewMaxDistance", &View::_viewMaxDistance).Field("_viewRayMask", &View::_viewRayMask);
    type.Field("_onEnteredInSight", &View::_onEnteredInSight).Field("_onSawAssassination", &View::_onSawAssassination);
    type.Field("_increaseAwarenessLevel", &View::_increaseAwarenessLevel)
        .Field("_visibilityMask", &View::_visibilityMask);
    type.Field("_executeOnlyWhenVisibleByPlayer", &View::_executeOnlyWhenVisibleByPlayer);
    type.Method("ReduceSightBy", &View::ReduceSightBy).Method("RemoveFromViewList", &View::RemoveFromViewList);
}

void View::OnFirstFrame() {
    if (!_viewList.empty()) return;
    for (const PersonTarget* target : engine::FindComponents<PersonTarget>()) {
        if (&target->Object() != &Object()) _viewList.emplace_back(target->Object());
    }
}

void View::RemoveFromViewList(engine::SceneObject* toRemove) {
    // Removes all entries for the object, and does nothing if there are none.
    std::erase(_viewList, toRemove);
}

bool View::VerifySight(const engine::SceneObject& target) const {
    const engine::Vector3 toTarget = target.Position() - Object().Position();
    const float distance = engine::Length(toTarget);
    // The field of view is the full angle, so 90 allows 45 degrees to either side of straight
    // ahead.
    if (distance > _viewMaxDistance || engine::Angle(toTarget, Object().Forward()) > _fieldOfView / 2) return false;
    // With no layers to test against, distance and angle alone decide, and walls do not block the
    // view.
    if (_viewRayMask == 0) return true;
    const auto hit =
        engine::Physics::Raycast({Object().Position() + engine::Up * _headHeight, toTarget}, distance, _viewRayMask);
    return hit && &hit->Object() == &target;
}

bool View::IsVisible() const {
    if (_visibilityMask == 0 || !_executeOnlyWhenVisibleByPlayer) return true;
    const engine::Vector3 sniper = LevelController::Instance()->GetPlayer()->Object().Position();
    return GetComponent<Person>()->IsHeadVisibleFrom(sniper, _visibilityMask);
}

void View::OnFrame() {
    if (GetComponent<Person>()->Dying()) return;
    for (engine::Ref<engine::SceneObject>& watched : _viewList) {
        if (!watched || !VerifySight(*watched)) continue;
        // The answer concerns the watcher and not the one watched, so a no ends the whole frame.
        if (!IsVisible()) return;
        // Emptying the entry keeps the list's size, which the loop over it relies on; erasing here
        // would invalidate the iteration.
        if (ReactTo(*watched)) watched = nullptr;
    }
}

bool View::ReactTo(const engine::SceneObject& seen) {
    _onEnteredInSight.PerformAction(&Object());
    const auto person = seen.GetComponent<Person>();
    // The living, and objects that are not persons, stay on the list and can be seen again on the
    // next frame.
    if (!person || person->IsAlive()) return false;
    if (const auto target = GetComponent<PersonTarget>(); target && _increaseAwarenessLevel) {
        // Someone still dying counts as a witnessed kill, and someone already dead as a found
        // body.
        target->IncreaseAwaraness(person->Dying() ? WarningType::CautionKill : WarningType::CautionBody);
    }
    _onSawAssassination.PerformAction(&Object());
    return true;
}

}  // namespace Person
