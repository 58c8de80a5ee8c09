/*
 * Prices the skipping of a delivery by the time still left, and carries an order's state through
 * saving and loading.
 */
#include "game/store/StoreOrder.h"

#include "game/app/save/SaveUtils.h"

std::optional<int> StoreOrder::GetInstantDeliveryCost(engine::DateTime now) const {
    const std::optional<int> fullPrice = _item->SkipDeliveryCost();
    const auto remaining = static_cast<double>(GetRemainingTime(now).Ticks());
    if (remaining < 0 || !fullPrice) return std::nullopt;
    // With a skip price of 10 and 2 of 8 hours left, the share is 0.25 and 2.5 rounds up to 3. The
    // clamp keeps a clock set before the purchase from charging more than the full price.
    const float share =
        engine::Clamp01(static_cast<float>(remaining / static_cast<double>(_item->DeliveryTime().Ticks())));
    return engine::CeilToInt(static_cast<float>(*fullPrice) * share);
}

bool StoreOrder::Update(engine::DateTime now) {
    // Readiness latches: a clock turned back later does not undo it.
    _isReady = _isReady || WillBeReadyAt(now);
    // Duration drops the sign, so a backward jump of a second or more also counts as news.
    if ((now - _lastNotificationTime).Duration().TotalSeconds() < 1) return false;
    _lastNotificationTime = now;
    return true;
}

Framework::SaveValue StoreOrder::Save() const {
    Framework::SaveObject save;
    save.Set(SaveTag::Item, _item->UniqueId());
    save.Set(SaveTag::BoughtTime, Framework::SaveUtils::SaveDateTime(_boughtTime));
    save.Set(SaveTag::Quantity, _quantity);
    save.Set(SaveTag::IsReady, _isReady);
    return save;
}

StoreOrder StoreOrder::Load(const Framework::SaveValue& save, engine::Ref<IBuyable> item, engine::DateTime now) {
    StoreOrder order(item, Framework::SaveUtils::LoadDateTime(save[SaveTag::BoughtTime], now),
                     save[SaveTag::Quantity].ToInt());
    order._isReady = save[SaveTag::IsReady].ToBool();
    order.Update(now);
    return order;
}
