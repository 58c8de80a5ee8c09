/*
 * Coroutine waits that test the time still to go before they suspend, so a duration of zero or
 * less ends at once.
 */
#include "game/app/utils/Waits.h"

#include "engine/scene/Time.h"

namespace Utils {

engine::Routine WaitForSecondsNoTimeScale(float seconds) {
    const double start = engine::Time::RealNow();
    while (seconds > engine::Time::RealNow() - start) AWAIT(engine::NextFrame());
}

engine::Routine WaitForSecondsFixed(float seconds, std::function<bool()> breakCheck) {
    float counted = 0;
    // Waiting 0.05 seconds at a step of 0.02 takes three steps.
    while (counted < seconds) {
        if (breakCheck && breakCheck()) co_return;
        AWAIT(engine::NextPhysicsStep());
        counted += engine::Time::PhysicsDelta();
    }
}

}  // namespace Utils
