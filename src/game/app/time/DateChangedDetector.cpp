/*
 * Remembers the device's time at a confirmation, both in memory and in the preferences for the
 * next run, and compares later times with it.
 */
#include "game/app/time/DateChangedDetector.h"

#include "engine/services/Preferences.h"

namespace {

constexpr std::string_view kBootTimeKey = "AppDateTimeBoot";
/// One second more than the remote configuration takes between two refreshes.
constexpr double kSecondsAConfirmationLasts = 901;

}  // namespace

DateChangedDetector::DateChangedDetector()
    : _lastTrustableBootTime(
          engine::DateTime::TryParse(engine::Preferences::Get().GetString(kBootTimeKey)).value_or(engine::DateTime())) {
}

void DateChangedDetector::OnDateValidated() {
    _lastTrustableBootTime = GetUtcBootTime();
    engine::Preferences::Get().SetString(kBootTimeKey, _lastTrustableBootTime.ToString());
}

bool DateChangedDetector::DateTimeApproximately(engine::DateTime date, engine::DateTime other) {
    // Duration drops the sign, so a clock set back counts like one set forward: 900 seconds apart
    // still passes, 901 does not.
    return (date - other).Duration().TotalSeconds() < kSecondsAConfirmationLasts;
}
