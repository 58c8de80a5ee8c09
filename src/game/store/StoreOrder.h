#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "game/app/save/SaveValue.h"
#include "game/content/buyable/IBuyable.h"

/// Store::Order: a paid item that waits for its delivery time to pass on the trusted clock.
class StoreOrder {
public:
    NESTED_ENUM(SaveTag, Item, BoughtTime, Quantity, IsReady);

    StoreOrder(engine::Ref<IBuyable> item, engine::DateTime boughtTime, int quantity)
        : _item(item), _boughtTime(boughtTime), _quantity(quantity), _lastNotificationTime(boughtTime) {}

    engine::Ref<IBuyable> Item() const { return _item; }
    engine::DateTime BoughtTime() const { return _boughtTime; }
    int Quantity() const { return _quantity; }
    bool IsReady() const { return _isReady; }
    /// Follows the item's delivery time as it is now.
    engine::DateTime ReadyTime() const { return _boughtTime + _item->DeliveryTime(); }
    bool WillBeReadyAt(engine::DateTime now) const { return GetRemainingTime(now) <= engine::TimeSpan::Zero(); }
    engine::TimeSpan GetRemainingTime(engine::DateTime now) const {
        return _item->DeliveryTime() - (now - _boughtTime);
    }
    /// Falls from the item's skip price to 0; none once the ready time has passed.
    std::optional<int> GetInstantDeliveryCost(engine::DateTime now) const;

    /// Marks it ready when its time has come. True at most once a second, when it is worth showing afresh.
    bool Update(engine::DateTime now);

    Framework::SaveValue Save() const;
    /// The store finds the item that `save` names under SaveTag::Item.
    static StoreOrder Load(const Framework::SaveValue& save, engine::Ref<IBuyable> item, engine::DateTime now);

private:
    engine::Ref<IBuyable> _item;
    engine::DateTime _boughtTime;
    int _quantity;
    bool _isReady = false;
    engine::DateTime _lastNotificationTime;
};
