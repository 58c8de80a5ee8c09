/*
 * Works out when the daily boost opens and whether to announce it. NextBonusTime builds on
 * TodayStartTime, which gives a real opening only while the boost is switched on, so callers check
 * GetIsEnabled first.
 */
#include "game/events/boost/DailyRewardBoostInterval.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/rewards/RewardBoostInteractor.h"

REGISTER_TYPE(DailyRewardBoostInterval);

void DailyRewardBoostInterval::Reflect(engine::Type<DailyRewardBoostInterval>& type) {
    type.Field("_starting24Hour", &DailyRewardBoostInterval::_starting24Hour)
        .Field("_durationMinutes", &DailyRewardBoostInterval::_durationMinutes);
}

bool DailyRewardBoostInterval::GetIsEnabled() {
    return App::EnabledDailyRewardBoost;
}

engine::DateTime DailyRewardBoostInterval::TodayStartTime() const {
    if (!GetIsEnabled()) return engine::DateTime::MinValue();
    const engine::DateTime now = AppDateTime::UtcNow();
    // The hour is added to the clock's UTC date, and the sum is then read as device-local time.
    // With hour 20 on a device at UTC+3, the result is 17:00 UTC.
    const engine::DateTime local = engine::DateTime::FromTicks(
        (now.Date() + engine::TimeSpan::FromHours(_starting24Hour)).Ticks(), engine::DateTimeKind::Local);
    return local.ToUniversalTime();
}

engine::DateTime DailyRewardBoostInterval::NextBonusTime() const {
    const engine::DateTime start = TodayStartTime();
    // The comparison is strict: at the very moment of opening, today's start is still returned.
    return AppDateTime::UtcNow() > start ? start.AddDays(1) : start;
}

bool DailyRewardBoostInterval::ShouldShowEventDescription() {
    if (!GetIsEnabled()) return false;
    const auto boost = App::GetRewardBoostInteractor();
    if (boost && boost->IsActive()) return false;
    const auto user = App::User();
    if (!user || user->Regions().Count() == 0) return false;
    const auto top = user->Regions().Top();
    return top && top->Number() > 0;
}

std::string DailyRewardBoostInterval::BonusNotificationMessage() const {
    return engine::Localization::Get("DailyBoostNotification");
}
