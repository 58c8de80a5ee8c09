/*
 * Eases a mission after repeated fails, with two independent components. One slows its person and
 * delays the killing shot in proportion to the fails, and the other destroys its object once the
 * fails reach a limit.
 */
#include "game/level/events/counters/RetryRules.h"

#include "engine/scene/Reflect.h"
#include "game/content/levels/LevelData.h"
#include "game/mission/LevelController.h"
#include "game/people/RetryHelp.h"
#include "game/people/armed/Killer.h"

REGISTER_TYPE(DecelerateOnRetry);
REGISTER_TYPE(HideOnRetry);

void DecelerateOnRetry::Reflect(engine::Type<DecelerateOnRetry>& type) {
    type.Field("_factor", &DecelerateOnRetry::_factor).Field("_maxRetries", &DecelerateOnRetry::_maxRetries);
    type.Field("_additiveTimeToKillPlayer", &DecelerateOnRetry::_additiveTimeToKillPlayer);
}

void DecelerateOnRetry::OnWake() {
    _currentLevel = LevelController::GetLevelData();
    if (!RetryHelp::IsOffered()) return;
    // Without a counted number the fails are 0, which gives a factor of 1 and no added delay.
    const auto fails = static_cast<float>(RetryHelp::CountedFails(_maxRetries).value_or(0));
    // The factor compounds while the delay adds up: 2 fails with 0.9 and 2.5 give 0.81 and 5 more.
    RetryHelp::SlowDown(Object(), std::pow(_factor, fails));
    if (const auto killer = GetComponent<Person::Killer>()) {
        killer->SetKillPlayerDelay(killer->KillPlayerDelay() + _additiveTimeToKillPlayer * fails);
    }
}

void HideOnRetry::Reflect(engine::Type<HideOnRetry>& type) {
    type.Field("_retriesToHide", &HideOnRetry::_retriesToHide);
}

void HideOnRetry::OnFirstFrame() {
    if (RetryHelp::IsWeaponAdequate() && LevelController::GetLevelData()->NumberOfRecentFails() >= _retriesToHide) {
        engine::Destroy(&Object());
    }
}
