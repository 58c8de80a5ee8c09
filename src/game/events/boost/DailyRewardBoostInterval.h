#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

/// The daily window of boosted rewards: it opens at an hour of the device's local day and lasts a set time. It runs
/// only while the application switches it on.
class DailyRewardBoostInterval : public engine::Component {
public:
    static void Reflect(engine::Type<DailyRewardBoostInterval>& type);

    static bool GetIsEnabled();
    engine::TimeSpan Duration() const { return engine::TimeSpan::FromMinutes(_durationMinutes); }
    /// Today's opening in UTC, from the trusted clock's date; the minimum time while switched off.
    engine::DateTime TodayStartTime() const;
    engine::DateTime NextBonusTime() const;
    /// Whether the map tells of the coming boost: switched on, none running, and past the first city.
    static bool ShouldShowEventDescription();
    std::string BonusNotificationMessage() const;

private:
    int _starting24Hour = 0;
    int _durationMinutes = 0;
};
