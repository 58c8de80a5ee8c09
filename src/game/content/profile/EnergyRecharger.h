#pragma once

#include "engine/core/DateTime.h"
#include "game/content/items/ItemData.h"

namespace UserSelf {

/// One kind of energy: an item that gains a unit for each interval of the trusted clock while below its maximum.
class EnergyRecharger {
public:
    EnergyRecharger(engine::Ref<ItemData> item, engine::TimeSpan interval);

    int Amount() const { return _item->Amount(); }
    void SetAmount(int amount) { _item->SetAmount(amount); }
    /// The item's maximum, which already holds the VIP pack's lift.
    int Max() const { return _item->MaxQuantity(); }
    bool IsFull() const { return _item->IsMaxedOut(); }

    /// When the next unit is due; meaningless while full.
    engine::DateTime DueTime() const { return _dueTime; }
    void SetDueTime(engine::DateTime time) { _dueTime = time; }
    /// Now, while full.
    engine::DateTime NextUnitTime() const;
    engine::TimeSpan TimeToNextUnit() const;
    /// When the amount will have reached `amount`.
    engine::DateTime RechargeTime(int amount) const;
    engine::TimeSpan TimeToRecharge(int amount) const;

    /// Credits every interval that has passed, and raises `ticked` once a second while recharging.
    void Update(const engine::Event<>& ticked);
    /// Spending from a full bar starts the countdown; spending from a partly filled one leaves it running.
    void OnAmountChanged(int oldAmount);

private:
    engine::Ref<ItemData> _item;
    engine::TimeSpan _interval;
    engine::DateTime _dueTime;
    engine::DateTime _lastTickTime;
};

}  // namespace UserSelf
