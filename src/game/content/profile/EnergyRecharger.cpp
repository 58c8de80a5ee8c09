/*
 * Refills an item by comparing the clock with _dueTime, the moment the next unit arrives. Update
 * turns elapsed time into units, and OnAmountChanged must hear of spending so that the countdown
 * restarts.
 */
#include "game/content/profile/EnergyRecharger.h"

#include "game/app/time/AppDateTime.h"

namespace UserSelf {

EnergyRecharger::EnergyRecharger(engine::Ref<ItemData> item, engine::TimeSpan interval)
    : _item(item), _interval(interval), _dueTime(AppDateTime::UtcNow()) {}

engine::DateTime EnergyRecharger::NextUnitTime() const {
    return IsFull() ? AppDateTime::UtcNow() : _dueTime;
}

engine::TimeSpan EnergyRecharger::TimeToNextUnit() const {
    return IsFull() ? engine::TimeSpan::Zero() : _dueTime - AppDateTime::UtcNow();
}

engine::DateTime EnergyRecharger::RechargeTime(int amount) const {
    if (Amount() >= amount) return AppDateTime::UtcNow();
    // _dueTime already covers the first missing unit: going from 2 to 5 at 10 minutes each ends 20
    // minutes after it.
    return _dueTime.AddTicks((amount - 1 - Amount()) * _interval.Ticks());
}

engine::TimeSpan EnergyRecharger::TimeToRecharge(int amount) const {
    return Amount() >= amount ? engine::TimeSpan::Zero() : RechargeTime(amount) - AppDateTime::UtcNow();
}

void EnergyRecharger::Update(const engine::Event<>& ticked) {
    if (AppDateTime::Invalid()) return;
    const engine::DateTime now = AppDateTime::UtcNow();
    // A clock that went back never leaves the next unit more than one interval away.
    _dueTime = std::min(_dueTime, now + _interval);
    if (IsFull()) return;

    if ((now - _lastTickTime).Duration().TotalSeconds() >= 1) {
        ticked();
        _lastTickTime = now;
    }
    int amount = Amount();
    // If the unit was due 25 minutes ago at 10 minutes each, this credits 3, given room, and
    // leaves the next due in 5 minutes.
    for (const int max = Max(); amount < max && now >= _dueTime; ++amount) _dueTime += _interval;
    SetAmount(amount);
}

void EnergyRecharger::OnAmountChanged(int oldAmount) {
    // _dueTime can lie in the past after a full spell, and the next Update would then credit a
    // unit at once.
    if (oldAmount == Max() && !IsFull()) _dueTime = AppDateTime::UtcNow() + _interval;
}

}  // namespace UserSelf
