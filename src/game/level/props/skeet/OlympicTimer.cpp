/*
 * Runs a four-second routine that changes the lamps and plays a sound at one-second steps: dark at
 * 0, first red at 1, second red at 2, green at 3. The event follows at 4.
 */
#include "game/level/props/skeet/OlympicTimer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "game/level/events/EventManager.h"
#include "game/level/props/OlympicLights.h"
#include "game/mission/LevelController.h"

REGISTER_TYPE(OlympicTimer);

void OlympicTimer::Reflect(engine::Type<OlympicTimer>& type) {
    type.Field("sound1", &OlympicTimer::sound1)
        .Field("sound2", &OlympicTimer::sound2)
        .Field("sound3", &OlympicTimer::sound3);
}

engine::Routine OlympicTimer::CountDown() {
    const engine::Ref<OlympicLights> lights = LevelController::Instance()->GetOlympicLights();
    const engine::Ref<engine::AudioSource> speaker = GetComponent<engine::AudioSource>();
    lights->Object().SetActive(true);
    lights->SetOff();
    AWAIT(engine::Seconds(1));
    lights->SetFirstRed();
    speaker->PlayOneShot(sound1);
    AWAIT(engine::Seconds(1));
    lights->SetSecondRed();
    speaker->PlayOneShot(sound2);
    AWAIT(engine::Seconds(1));
    lights->SetAllGreen();
    speaker->PlayOneShot(sound3);
    AWAIT(engine::Seconds(1));
    lights->Object().SetActive(false);
    // Being off is what lets the next activation enable the timer again. No wait comes before the
    // throw, so the event goes out in the same run of the routine.
    Object().SetActive(false);
    EventManager::ThrowEvent(EventManager::EventType::Custom, &Object(), {"StartDelay"});
}
