/*
 * Starts a crane and later lets go of its load. StartCrane finds the parts by type, enables their
 * tweens and makes the person and the container children of the crane; OnFrame then counts up to
 * the drop time and hands the container to physics. Hook works on its own, following its anchor.
 */
#include "game/level/props/crane/CraneController.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Tweens.h"

REGISTER_TYPE(CraneBody);
REGISTER_TYPE(Arm1Body);
REGISTER_TYPE(Arm2Body);
REGISTER_TYPE(Hook);
REGISTER_TYPE(CraneController);

namespace {

// Requires that the scene holds such a part, with a rotation tween on the same object.
template <class Part>
engine::SceneObject& StartTurning() {
    engine::SceneObject& part = engine::FindComponent<Part>()->Object();
    part.GetComponent<engine::RotationTween>()->SetEnabled(true);
    return part;
}

}  // namespace

void Hook::Reflect(engine::Type<Hook>& type) {
    type.Field("_anchor", &Hook::_anchor);
}

void Hook::OnFirstFrame() {
    // An anchor at height 10 and a hook at 7 give -3, which OnFrame adds back to the anchor's
    // height.
    _yDiff = Object().Position().y - _anchor->Position().y;
}

void Hook::OnFrame() {
    Object().SetPosition(_anchor->Position() + engine::Up * _yDiff);
    Object().SetRotation({});
}

void CraneController::Reflect(engine::Type<CraneController>& type) {
    type.Field("_container", &CraneController::_container).Field("_person", &CraneController::_person);
    type.Field("_dropTime", &CraneController::_dropTime);
    type.Method("StartCrane", &CraneController::StartCrane).Method("StopTimer", &CraneController::StopTimer);
}

void CraneController::StartCrane() {
    _person->SetParent(&StartTurning<CraneBody>());
    StartTurning<Arm1Body>();
    StartTurning<Arm2Body>();
    _container->SetParent(&engine::FindComponent<Hook>()->Object());
    _startTimer = true;
}

void CraneController::OnFrame() {
    if (!_startTimer) return;
    _timer += engine::Time::Delta();
    if (_timer < _dropTime) return;
    // Without this the body would be released again every frame.
    StopTimer();
    engine::RigidBody& load = *_container->GetComponent<engine::RigidBody>();
    load.SetKinematic(false);
    load.SetUseGravity(true);
}
