/*
 * Works out recharging from one stored date, that of the next unit, rather than from a running
 * timer. CheckRecharge compares it with the trusted clock, grants what is due and moves the date
 * on by whole intervals. OnAmountChanged starts the interval when a full item is first spent from,
 * and Save and Load carry the date between runs.
 */
#include "game/events/tournament/TimeRechargeableItemData.h"

#include "engine/scene/Reflect.h"
#include "game/app/save/SaveUtils.h"
#include "game/app/save/SaveValue.h"
#include "game/app/time/AppDateTime.h"

REGISTER_TYPE(TimeRechargeableItemData);
REGISTER_TYPE(TournamentItemData);

namespace {

constexpr double kNotificationSeconds = 1;

}  // namespace

void TimeRechargeableItemData::Reflect(engine::Type<TimeRechargeableItemData>& type) {
    type.Base<GenericItemData>().Field("_timePerItem", &TimeRechargeableItemData::_timePerItem);
}

engine::DateTime TimeRechargeableItemData::NextRechargeDate() const {
    return IsMaxedOut() ? AppDateTime::UtcNow() : _nextRechargeDate;
}

engine::DateTime TimeRechargeableItemData::FullRechargeDate() const {
    engine::DateTime full = NextRechargeDate();
    // The next date already covers one unit, hence the minus one: with 2 of 5, two intervals are
    // added to it for the third missing unit to arrive.
    for (int missing = Amount(); missing < MaxQuantity() - 1; ++missing) full = full + TimePerItem();
    return full;
}

void TimeRechargeableItemData::CheckRecharge() {
    if (!AppDateTime::Validated() || IsMaxedOut()) return;
    int amount = Amount();
    const engine::DateTime now = AppDateTime::UtcNow();
    const engine::DateTime limit = now + TimePerItem();
    // A unit is never more than one interval away, so a date further off, as after the clock went
    // back, is pulled in.
    if (NextRechargeDate() > limit) _nextRechargeDate = limit;
    // With 1 of 5, a 10-minute interval, a unit due at 12:00 and the time 12:25, three units are
    // granted and the next is due at 12:30.
    while (amount < MaxQuantity()) {
        const engine::TimeSpan sinceNotice = now - _lastNotificationDate;
        // The absolute value lets notices go on after the clock has moved back. Storing the date
        // below limits one call to a single notice.
        if (std::abs(sinceNotice.TotalSeconds()) >= kNotificationSeconds) {
            if (OnRechargeTimeChanged.HasListeners()) OnRechargeTimeChanged(NextRechargeDate() - AppDateTime::UtcNow());
            _lastNotificationDate = now;
        }
        if (now < NextRechargeDate()) break;
        ++amount;
        _nextRechargeDate = _nextRechargeDate + TimePerItem();
    }
    if (amount != Amount()) SetAmount(amount);
}

void TimeRechargeableItemData::OnAmountChanged(int oldAmount, int newAmount) {
    // Only leaving the full state starts an interval: from 5 of 5 to 4 it restarts, from 4 to 3
    // the running one goes on.
    if (newAmount < oldAmount && oldAmount == MaxQuantity()) _nextRechargeDate = AppDateTime::UtcNow() + TimePerItem();
    GenericItemData::OnAmountChanged(oldAmount, newAmount);
}

Framework::SaveValue TimeRechargeableItemData::Save(const Framework::SaveDocument&) {
    Framework::SaveObject save;
    save.Set(SaveTag::Amount, Amount());
    save.Set(SaveTag::NextRecharge, Framework::SaveUtils::SaveDateTime(NextRechargeDate().ToUniversalTime()));
    return save;
}

void TimeRechargeableItemData::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    ItemData::Load(save, document);
    if (!save.IsObject()) return;
    SetAmount(save[SaveTag::Amount].ToInt());
    // Set after the amount, because a drop from full reported to OnAmountChanged would overwrite
    // it.
    _nextRechargeDate = Framework::SaveUtils::LoadDateTime(save[SaveTag::NextRecharge], AppDateTime::UtcNow());
}
