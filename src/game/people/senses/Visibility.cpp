/*
 * Times how long this person's head has been hidden from the player's camera and runs an action
 * once the limit is reached. HandleNotifEvent opens the gate: the mission start sets _running, and
 * matching events empty the list of requirements. OnFrame then counts the hidden time, and a
 * sighting resets both the count and the rest that follows the action.
 */
#include "game/people/senses/Visibility.h"

#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"

REGISTER_TYPE(Person::Visibility);

namespace Person {

void Visibility::Reflect(engine::Type<Visibility>& type) {
    type.Field("_visibilityRayMask", &Visibility::_visibilityRayMask)
        .Field("_lostSightTime", &Visibility::_lostSightTime);
    type.Field("_onLostSight", &Visibility::_onLostSight).Field("_requiredEvents", &Visibility::_requiredEvents);
}

void Visibility::OnFirstFrame() {
    EventManager::Subscribe({this, &Visibility::HandleNotifEvent});
}

void Visibility::HandleNotifEvent(const EventManager::Event& event) {
    if (event.eventType == EventManager::EventType::MissionStart) _running = true;
    // Events count here even before the mission has started, and one event can strike off several
    // patterns.
    std::erase_if(_requiredEvents, [&](const EventManager::Event& pattern) { return pattern.VerifyTo(event); });
}

void Visibility::OnFrame() {
    if (!_running) return;
    const engine::Vector3 eye = LevelController::Instance()->GetPlayer()->GetCameraMovement()->Object().Position();
    if (GetComponent<Person>()->IsHeadVisibleFrom(eye, _visibilityRayMask)) {
        _secondsOutOfSight = 0;
        _resting = false;
        return;
    }
    // Time spent hidden before the last requirement is met is not counted.
    if (_resting || !AllRequirementsFired()) return;
    _secondsOutOfSight += engine::Time::Delta();
    // With a limit of 0 the action runs on the first hidden frame that counts. Resting then keeps
    // it from running again until the head has been seen.
    _resting = _secondsOutOfSight >= _lostSightTime;
    if (_resting) _onLostSight.PerformAction(&Object());
}

}  // namespace Person
