/*
 * Works out a single end date from the daily window and the head-shot boost, both taken from
 * components on the same object. Whether a bonus is active, its multiplier and the time left all
 * follow from that date. Only the head-shot part is saved.
 */
#include "game/content/rewards/RewardBoostInteractor.h"

#include "engine/scene/Reflect.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/TimeUtils.h"
#include "game/events/boost/DailyRewardBoostInterval.h"
#include "game/hud/endgame/HeadshotRewardBoost.h"

REGISTER_TYPE(RewardBoostInteractor);

void RewardBoostInteractor::Reflect(engine::Type<RewardBoostInteractor>& type) {
    type.Field("_bonusMultiplier", &RewardBoostInteractor::_bonusMultiplier);
}

engine::Ref<DailyRewardBoostInterval> RewardBoostInteractor::Daily() const {
    return GetComponent<DailyRewardBoostInterval>();
}

engine::Ref<HeadshotRewardBoost> RewardBoostInteractor::Headshot() const {
    return GetComponent<HeadshotRewardBoost>();
}

engine::DateTime RewardBoostInteractor::EndTime() const {
    // Without a valid time no boost counts as running, and the clock isn't read.
    if (AppDateTime::Invalid()) return engine::DateTime::MinValue();
    return EndTimeAt(AppDateTime::UtcNow(), {Daily()->TodayStartTime(), Daily()->Duration()},
                     {Headshot()->StartedAt(), Headshot()->Duration()});
}

engine::DateTime RewardBoostInteractor::EndTimeAt(engine::DateTime now, Window daily, Window headshot) {
    const Window joined{headshot.start, headshot.duration + daily.duration};
    // Tested first, as the daily window alone would give an earlier end. Head-shot from 11:50 for
    // 20 minutes and daily from 12:00 for 60 join into 11:50 to 13:10, so 12:30 yields 13:10.
    if (daily.Contains(headshot.End()) && joined.Contains(now)) return joined.End();
    // A head-shot boost that outlasts the daily window isn't joined; its own end applies once the
    // daily one is over.
    if (daily.Contains(now)) return daily.End();
    if (headshot.Contains(now)) return headshot.End();
    return engine::DateTime::MinValue();
}

std::string RewardBoostInteractor::TimeLeft() const {
    return IsActive() ? Utils::FormatTimeSpanShorter(EndTime() - AppDateTime::UtcNow()) : std::string();
}

void RewardBoostInteractor::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    if (save.Has(SaveTag::Headshot)) Headshot()->Load(save[SaveTag::Headshot], document);
}

Framework::SaveValue RewardBoostInteractor::Save(const Framework::SaveDocument& document) {
    Framework::SaveObject save;
    save.Set(SaveTag::Headshot, Headshot()->Save(document));
    return save;
}
