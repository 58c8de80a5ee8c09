/*
 * Holds what running people share: an optional wait before the subclass's StartRunning, and help
 * with animation and shouting.
 */
#include "game/people/movement/Runner.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Reflect.h"
#include "game/people/PeopleShouting.h"
#include "game/people/PersonTarget.h"
#include "game/people/movement/FollowPath.h"

namespace Person {

void Runner::Reflect(engine::Type<Runner>& type) {
    type.Base<Walker>().Field("_runAcceleration", &Runner::_runAcceleration).Field("_waitTime", &Runner::_waitTime);
}

void Runner::StartSoon() {
    // With no wait the run starts within this call, so callers must have set up all it needs
    // beforehand.
    if (_waitTime == 0) return StartRunning();
    StartRoutine(StartAfterWait());
}

engine::Routine Runner::StartAfterWait() {
    // Lets a subclass's physics step brake the body during the wait.
    _delaying = true;
    SetAnimatorBool("LookAround", true);
    if (const auto path = GetComponent<FollowPath>()) path->SetSpeed(0);
    AWAIT(engine::Seconds(_waitTime));
    _delaying = false;
    StartRunning();
}

void Runner::SetAnimatorBool(std::string_view name, bool value) {
    if (const auto animator = Object().GetComponentInChildren<engine::Animator>()) animator->SetBool(name, value);
}

void Runner::ShoutUnlessTarget() {
    // Silent when the object is itself a target, or when there is no shouting instance.
    if (PeopleShouting::instance && !GetComponent<PersonTarget>()) PeopleShouting::instance->Shout();
}

}  // namespace Person
