/*
 * Steps a contest through its stations. A "showSkeet" event opens the next station and answers
 * with "throwSkeet"; RoundEnded starts the pause that ends by switching on the countdown.
 */
#include "game/level/props/skeet/OlympicEventManager.h"

#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/mission/weapon/CharacterShooter.h"

REGISTER_TYPE(OlympicEventManager);

void OlympicEventManager::Reflect(engine::Type<OlympicEventManager>& type) {
    type.Field("timer", &OlympicEventManager::timer)
        .Field("_toEnableStations", &OlympicEventManager::_toEnableStations)
        .Field("_hand", &OlympicEventManager::_hand);
    type.Method("RoundEnded", &OlympicEventManager::RoundEnded);
}

void OlympicEventManager::OnFirstFrame() {
    EventManager::Subscribe({this, &OlympicEventManager::HandleNotifEvent});
}

void OlympicEventManager::HandleNotifEvent(const EventManager::Event& event) {
    const EventManager::Event showSkeet{EventManager::EventType::Custom, nullptr, {"showSkeet"}};
    // With three stations, a fourth "showSkeet" is ignored.
    if (!showSkeet.VerifyTo(event) || roundCount >= _toEnableStations.size()) return;
    for (const auto& station : _toEnableStations) station->SetActive(false);
    _toEnableStations[roundCount++]->SetActive(true);
    EventManager::ThrowEvent(EventManager::EventType::Custom, &Object(), {"throwSkeet"});
}

void OlympicEventManager::RoundEnded() {
    // Zoom is blocked at once, but shooting only a second later, inside the routine.
    LevelController::Instance()->BlockZoom(true);
    StartRoutine(PauseBetweenRounds());
}

engine::Routine OlympicEventManager::PauseBetweenRounds() {
    AWAIT(engine::Seconds(1));
    LevelController::Instance()->BlockShoot(true);
    const auto player = LevelController::Instance()->GetPlayer();
    // A reload already under way is left to run.
    if (!player->IsReloading()) player->ReloadFromButton();
    AWAIT(engine::Seconds(1));
    // The countdown starts on being enabled and switches its object off at its end, so this works
    // again after the next round.
    timer->SetActive(true);
}
